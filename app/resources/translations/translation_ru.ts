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
        <translation type="vanished">Тип файла</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Дата изменения</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">Идёт сканирование диска. Если закрыть программу, результаты будут потеряны. Рекомендуется продолжить сканирование.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">ОК</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Подтверждение закрытия</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Закрыть программу</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Продолжить сканирование</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Поиск удалённых файлов</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Выйти из программы? Несохранённые данные могут быть потеряны.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Выйти</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Выход, подождите...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Напоминание</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Сканирование рабочего стола</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Сканирование корзины</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Сканирование выбранных папок</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Сканирование: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Сканирование: Рабочий стол</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Сканирование: Корзина</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> файлов</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(всего</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, найдено файлов </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Во время восстановления на целевом устройстве произошёл сбой. Выберите путь для восстановленных файлов заново.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Прошло времени:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Расширенное сканирование</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Результаты поиска: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Быстрое сканирование завершено, найдено файлов: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Ошибка восстановления</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Сканирование завершено: найдено файлов </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Сканирование прервано</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Сканирование приостановлено</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Упорядочивание папок: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Диск читается с ошибками. Проверьте подключение устройства.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Совет: глубокое сканирование ищет для вас ещё больше файлов</translation>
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
