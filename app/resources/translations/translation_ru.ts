<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>обновить</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>Фото RAW</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Базы данных</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Без расширения</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Несохранённые файлы Office</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Дата окончания раньше даты начала.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Меньше 1 МБ</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Больше 1 ГБ</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Размер не может быть отрицательным.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>Нижняя граница размера не является целым числом.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Введите верхнюю границу размера.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Верхняя граница размера не является целым числом.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Верхняя граница размера должна быть больше 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Выберите единицу измерения.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Слишком большой размер.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Верхняя граница меньше нижней.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Удалённые файлы</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Существующие файлы</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MFilterWidget</name>
    <message>
        <source>Clear this filter</source>
        <translation>Сбросить этот фильтр</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation>&lt;b&gt;Без прав администратора диски прочитать нельзя.&lt;/b&gt;&lt;br&gt;Fennmark только читает диски и никогда их не изменяет, но система разрешает читать диски только администратору. Чтобы искать удалённые файлы на диске, закройте Fennmark, запустите его снова и введите пароль администратора, когда он будет запрошен. Из терминала программу также можно запустить так:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;А пока вы можете открывать образы дисков и искать в папках, перечисленных ниже.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>О программе Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark — восстановление файлов
Версия %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Открыть образ диска...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Открыть образ диска</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Диски не показаны: для чтения дисков нужны права администратора</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>Образов дисков: %1; для чтения дисков нужны права администратора</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>Устройств: %1</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Запрошено сканирование: %1</translation>
    </message>
</context>
<context>
    <name>MMessageDlg</name>
    <message>
        <source>Fennmark</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Message Text.</source>
        <translation>Текст сообщения.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MNotSelectRecovDlg</name>
    <message>
        <source>Friendly reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Выберите файлы или папки, которые нужно восстановить</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Нажмите «Восстановить сейчас»</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Понятно</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Подготовка к восстановлению</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Выберите, куда сохранить данные:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Выбрать папку для сохранения</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Выбрано:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>файлов, общий размер (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Свободное место на целевом диске</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>В выбранной папке недостаточно места. Выберите папку на другом разделе.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Невозможно сохранить по этому пути. Выберите его заново.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Сохранить структуру папок</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Сохраняйте на внешний носитель, чтобы не повредить файлы. Подключите USB- или внешний диск.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Файлы нельзя сохранить на раздел, с которого они восстанавливаются. Выберите другое место.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Выберите папку для сохранения файлов</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>Восстановление завершено</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Восстановлено</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>файлов, общий размер (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Показать файлы</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Путь сохранения: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>Восстановление файлов</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Восстанавливается:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Восстановлено</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>файлов, общий размер (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, скорость</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Подтверждение закрытия</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Идёт восстановление данных. Если закрыть программу, файлы будут потеряны. Рекомендуется продолжить восстановление.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Остановить восстановление</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Продолжить восстановление</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Обновление списка дисков, подождите</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Возврат на главную страницу, подождите...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Сканирование</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Поиск удалённых файлов</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Глубокое сканирование</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Сканирование отформатированного раздела</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Поиск по сигнатурам файлов</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Сканирование удалённого раздела</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Сканирование раздела с изменённой файловой системой</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Сканирование потерянного раздела</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Сканирование: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">Размер файла</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Состояние файла</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Метки файла</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Дата изменения</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>Идёт сканирование диска. Если закрыть программу, результаты будут потеряны. Рекомендуется продолжить сканирование.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Подтверждение закрытия</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Продолжить сканирование</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Поиск удалённых файлов</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Выйти из программы? Несохранённые данные могут быть потеряны.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Выход, подождите...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Сканирование рабочего стола</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Сканирование корзины</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Сканирование выбранных папок</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Сканирование: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Сканирование: Рабочий стол</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Сканирование: Корзина</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> файлов</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(всего</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, найдено файлов </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Во время восстановления на целевом устройстве произошёл сбой. Выберите путь для восстановленных файлов заново.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Прошло времени:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Расширенное сканирование</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Результаты поиска: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Быстрое сканирование завершено, найдено файлов: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Ошибка восстановления</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Сканирование завершено: найдено файлов </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Сканирование прервано</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Сканирование приостановлено</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Упорядочивание папок: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Диск читается с ошибками. Проверьте подключение устройства.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Совет: глубокое сканирование ищет для вас ещё больше файлов</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Удалённые файлы</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Неизвестная папка</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Глубокое восстановление</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>образ</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Восстановление данных</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Назад из поиска</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Эскизы</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Расположение файла</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Изменён:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Глубокое сканирование может найти больше файлов</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Начать глубокое сканирование</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Выбрано:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>файлов, всего</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Сбросить фильтры</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Неизвестное сканирование</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Глубокое сканирование</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Сканирование после форматирования</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Сканирование по сигнатурам</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Сканирование удалённых разделов</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Сканирование после смены файловой системы</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Сканирование потерянных разделов</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Просмотр элемента</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Просмотр в режиме HEX</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Напоминание о возврате</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Идёт сканирование диска. При возврате на главный экран ход сканирования будет потерян. Рекомендуется продолжить восстановление.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>На главную страницу</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Сканирование диска завершено. При возврате на главный экран результаты сканирования будут потеряны. Рекомендуется продолжить восстановление.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Продолжить восстановление</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Возврат на главную страницу, подождите...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Напоминание об остановке</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Идёт сканирование диска. После остановки будут найдены не все потерянные данные. Остановить сканирование?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Подтвердить остановку</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Сканирование останавливается, подождите...</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Lost folder files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More lost files (deep scan)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Office files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Удалённые файлы</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>Загрузка устройств...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>заголовок сообщения</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Этот продукт не поддерживает запуск в среде Wine.</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Выбрать заново</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Ошибка восстановления</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Диск читается с ошибками. Проверьте подключение устройства.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Во время восстановления на целевом устройстве произошёл сбой. Выберите путь для восстановленных файлов заново.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>свободное место</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Скрытый раздел</translation>
    </message>
</context>
</TS>
