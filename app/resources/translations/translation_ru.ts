<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Восстановление данных</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Стороннее ПО</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Пользовательское соглашение</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Проверка сбоя программы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Вызвать сбой</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Тип образа</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Путь к образу</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Дата сохранения</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Размер образа</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить из списка</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Образ диска</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Образ раздела</translation>
    </message>
</context>
<context>
    <name>CreateMirrorDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
    </message>
    <message>
        <source>had finished</source>
        <translation>Готово: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, всего </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 КБ/с</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Сохранить в:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Готово: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Создание образа</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Создаётся образ: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">диск </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">раздел </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, подождите...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Образ создан</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Ошибка создания образа</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>Образ успешно создан</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>Не удалось создать образ</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Сохранено в: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>Создание образа отменено</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Код ошибки</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Не сохранено: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Создаётся образ диска %1, подождите...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Создаётся образ раздела %1, подождите...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>Образ создан, но некоторые части диска не удалось прочитать.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>Не удалось прочитать %1 (%2 байт); они записаны в образ нулями.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Образ создан с нечитаемыми участками</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Выберите типы файлов для восстановления</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Распознавание признаков завершено. Выберите форматы файлов для восстановления</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Сохраните в одну папку более 10 файлов одного формата, но с разным содержимым</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Выберите папку...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Анализ файлов...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Пользовательские</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Выберите типы файлов для восстановления</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Подключите USB-устройство или SD-карту, чтобы начать восстановление.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Чтение диска...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Диск не отвечает. Его содержимое появится здесь, как только он снова ответит; пока можно закрыть это окно.</translation>
    </message>
</context>
<context>
    <name>DiskItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Scan it</source>
        <translation>Сканировать</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Имя устройства: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Ёмкость: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Сканировать весь диск</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Ёмкость:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Метка диска:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Модель:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> диск</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>USB-устройство</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>не отвечает</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Перетащите сюда файлы или папки, которые нужно уничтожить</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>обновить</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Проверьте устройства и</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>обновить</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Потерянные разделы не найдены</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Отсканируйте код WeChat, чтобы связаться с поддержкой</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Технический специалист</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Часы работы </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(кроме праздничных дней)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Отзывы и предложения</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Будем рады вашим предложениям по улучшению продукта.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Контактные данные</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ, номер телефона или ID WeChat, чтобы мы могли быстро связаться с вами и восстановить данные.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Напишите ваш отзыв.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Отзыв может содержать не более 200 символов.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Укажите контактные данные.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Спасибо за отзыв, мы скоро свяжемся с вами!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>ID QQ скопирован в буфер обмена</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Уведомление</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Уничтожение файлов</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Идёт уничтожение, подождите...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Действие</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>История уничтожения</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Время операции</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Уничтоженные файлы/папки</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Очистить историю</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Добавленные файлы</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Файлы в корзине</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>Обновить список устройств</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Выбрать другой образ</translation>
    </message>
</context>
<context>
    <name>GroupUsbDisk</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Device name: </source>
        <translation>Имя устройства: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Ёмкость: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>обновить</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Выбрать другой образ</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Как в системе</translation>
    </message>
</context>
<context>
    <name>MBackupSizeDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Dialog</translation>
    </message>
    <message>
        <source>Back up the disk</source>
        <translation>Резервная копия диска</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Выберите размер файлов резервной копии:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Все секторы</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Все кластеры</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Цепочки кластеров</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Файловая система</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Начальный сектор</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Способ поиска</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Кластер</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Искомый текст</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Номер диска</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID продукта</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Версия продукта</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Шина</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Таблица разделов</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID файла:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Размер файла:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Заголовок в норме</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Заголовок повреждён</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Просмотр выполнен</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Просмотр не удался</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Состояние файла:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Имя устройства: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Тип устройства: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>диск</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>раздел</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Размер устройства: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Файловая система: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Размер сектора: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Размер кластера: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Смещение устройства: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Смещение первого кластера: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Раздел %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Общий объём</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Байт на сектор</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Байт на кластер</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Всего секторов</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Не удалось прочитать с диска (повреждённое место): содержимое этих байтов неизвестно, это не нули.</translation>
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
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Найдено только имя этого файла: его содержимое утрачено, поэтому его нельзя просмотреть или восстановить.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>неполный</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Не удалось прочитать с диска, где находится часть этого файла: эту часть нельзя восстановить, она сохраняется как нули.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>не проверен</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Этот файл найден после форматирования: расположение его дальнейших частей — предположение, которое нельзя проверить, поэтому копия может содержать части других файлов.</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>MFolderNotice</name>
    <message>
        <source>Fennmark</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Искать на других дисках</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Показать диски</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Глубокое сканирование</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>В корзине нельзя искать по именам</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>В этой папке нельзя искать по именам</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark не может определить, на какой файловой системе находится корзина рабочего стола (%1).</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark не может определить, на какой файловой системе находится «%1» (%2).</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Корзина рабочего стола (%1) находится на разделе с файловой системой %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>«%1» (%2) находится на разделе с файловой системой %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark не может искать удалённые файлы по именам на %1.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Её диск нельзя прочитать без прав администратора.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Её диска нет среди дисков, которые показывает Fennmark.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>Глубокое сканирование раздела %1 ищет удалённые файлы по их содержимому. Оно находит файлы многих типов, но без их имён и папок.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>На странице «Глубокое восстановление» можно выбрать диск для поиска по содержимому.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>В корзинах других дисков (%1) по-прежнему можно искать.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>«%1» (%2) находится в сетевой папке (%3), а не на диске этого компьютера.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>«%1» (%2) хранится в памяти компьютера (%3), а не на диске.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark не может определить, на каком диске находится «%1» (%2).</translation>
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
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Эти байты не удалось прочитать с диска (повреждённый сектор). Их содержимое неизвестно: каждый из них обозначен как «??».</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">Просмотр HEX - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">Байты «%1» в том виде, в каком они записаны на диске. Здесь на диске ничего не изменяется.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Не удаётся прочитать байты «%1»: файл больше не известен.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Без прав администратора диски прочитать нельзя.&lt;/b&gt;&lt;br&gt;Fennmark только читает диски и никогда их не изменяет, но система разрешает читать диски только администратору. Чтобы искать удалённые файлы на диске, закройте Fennmark, запустите его снова и введите пароль администратора, когда он будет запрошен. Из терминала программу также можно запустить так:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;А пока вы можете открывать образы дисков и искать в папках, перечисленных ниже.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Устройства</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Папки</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">О программе</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">О программе Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark — восстановление файлов
Версия %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Открыть образ диска...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Открыть образ диска</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Диски не показаны: для чтения дисков нужны права администратора</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">Образов дисков: %1; для чтения дисков нужны права администратора</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">Устройств: %1</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Рабочий стол</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Документы</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Загрузки</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Запрошено сканирование: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Восстановить удалённые файлы</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Без прав администратора диски прочитать нельзя.&lt;/b&gt;&lt;br&gt;Fennmark только читает диски и никогда их не изменяет, но система разрешает читать их только администратору. Чтобы найти удалённые файлы на диске, закройте Fennmark, запустите его снова и введите пароль администратора, когда его запросят. Из терминала программу также можно запустить так:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;А пока вы можете открывать образы дисков и искать в своих папках.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Без прав администратора диски прочитать нельзя.&lt;/b&gt;&lt;br&gt;Fennmark только читает диски и никогда их не изменяет, но система разрешает читать их только администратору.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Чтобы найти удалённые файлы на диске, закройте Fennmark, запустите его снова и введите пароль администратора, когда его запросят. Из терминала программу также можно запустить так:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark не смог запросить пароль администратора: на этом рабочем столе не запущено окно ввода пароля (агент аутентификации polkit). Запустите Fennmark из терминала:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark не смог запросить пароль администратора: служба polkit не отвечает. Запустите Fennmark из терминала:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark не смог запросить пароль администратора: pkexec (пакет Debian pkexec) не установлен. Запустите Fennmark из терминала:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark не смог запросить пароль администратора: его правило polkit не установлено (повторная установка Fennmark его восстановит). Запустите Fennmark из терминала:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>А пока вы можете открывать образы дисков.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>Читается список дисков. Выбранное откроется, как только список будет прочитан.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Диск отключён</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Выбранный диск или раздел больше не подключён, поэтому его нельзя просканировать. Подключите его снова и выберите ещё раз.</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Для воспроизведения нужен пользователь рабочего стола, отличный от root; здесь оно отключено.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Не удалось запустить проигрыватель.</translation>
    </message>
</context>
<context>
    <name>MRawInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Contact an expert</source>
        <translation>Связаться со специалистом</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>I see</source>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Нельзя определить, находится ли папка на восстанавливаемом диске. Выберите другой диск.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>файл, общий размер (</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>Восстановление завершено не полностью</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Не восстановлено: %1 файлов</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>Не записано выбранных файлов: %1. Найдены только их имена, содержимое утрачено.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Ни один пользователь рабочего стола не вошёл в систему, поэтому папку нельзя открыть отсюда. Файлы находятся по пути сохранения, указанному выше.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Не удалось открыть папку. Файлы находятся по пути сохранения, указанному выше.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Нечего восстанавливать</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Незавершённые файлы прерванного ранее восстановления, удалённые из папки сохранения: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Прочитаны не полностью: %1 файлов</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Некоторые части этих файлов не удалось прочитать с диска. Всё остальное сохранено в файлах, помеченных как неполные:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: не удалось прочитать %2 из %3</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: не удалось прочитать, где лежат данные после первых %2; остальные %3 сохранены как нули</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Не проверены: %1 файлов</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>После форматирования диск больше не хранит, где лежат дальнейшие части этих файлов. Они сохранены так, как будто каждый лежит одним куском, что может быть неверно: проверьте их, прежде чем на них полагаться. Они помечены как непроверенные:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Содержимое не соответствует типу файла: %1 файлов</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Эти файлы сохранены, но начинаются не так, как файлы их типа: они могут быть пустыми или содержать другие данные:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>файл, общий размер (</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (неполный)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (не проверен)</translation>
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
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>Сканирование завершает текущий этап. На большом или медленном диске это может занять некоторое время.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Диск перестал отвечать, поэтому сканирование не может завершиться, пока он снова не ответит.</translation>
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
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Состояние файла</translation>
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
        <translation>Дата изменения</translation>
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
        <translation type="vanished">Выбрано:</translation>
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
        <translation type="vanished">Закрыть</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>Сканирование остановлено: найдено файлов </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Скрыть предпросмотр</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Показать предпросмотр</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>результаты поиска</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Выбрано (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Щёлкните файл, чтобы увидеть здесь его предварительный просмотр.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Диск перестал отвечать, поэтому сканирование завершено. Показаны файлы, найденные к этому моменту. Проверьте подключение диска, прежде чем сканировать его снова.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Диск не отвечает</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Этот диск не ответил при чтении. Сканирование может ничего не найти и остановиться, когда диск перестанет отвечать. Проверьте подключение или всё равно начните сканирование.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Всё равно сканировать</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Оставить сканирование и выйти</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Оставить сканирование, на главную</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Не удалось прочитать диск</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>Не удалось прочитать часть диска: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Все попытки чтения завершились ошибкой. Проверьте подключение; если оно в порядке, диск, возможно, выходит из строя.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Файлы, хранившиеся там, могут быть неполными. Как можно скорее восстановите нужные файлы на другой диск: неисправный диск может стать хуже.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Сканирование прервано: найдено файлов </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Диск был отключён во время сканирования, поэтому он не просканирован до конца.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Сканирование завершено с ошибками чтения: найдено файлов </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Не удалось прочитать ни одной части диска.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>Не удалось прочитать %1 диска. Файлы, хранившиеся там, могут быть неполными.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Оставить сканирование, сохранить файлы</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>Последнее сканирование всё ещё ждёт диск, который перестал отвечать, поэтому новое сканирование пока не может начаться. Оно сможет начаться, как только диск снова ответит или будет отключён.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Диск %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Диск %1, свободное место</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Корзина</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Размер</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Путь</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Рабочий стол</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Удалённые файлы</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>занято (используется запущенной программой)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>на томе не осталось места</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>том доступен только для чтения</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>ошибка ввода-вывода на устройстве</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>нет разрешения (защищено от изменений)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>в папке осталось то, что не удалось уничтожить</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>ошибка (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>перемещено или заменено во время уничтожения</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">есть другие жёсткие ссылки: удалено только это имя, данные остаются доступны под другими</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>удалено до полной перезаписи</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>объект или папка на его пути изменились после добавления</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Отклонено, ничего не изменено: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Не найдено: перемещено или удалено после добавления; ничего не уничтожено</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>это точка монтирования</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>его расположение не было записано при добавлении</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Не уничтожено, осталось на месте: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>точка монтирования внутри оставлена нетронутой</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Уничтожено не полностью: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(и ещё %n)</numerusform>
            <numerusform>(и ещё %n)</numerusform>
            <numerusform>(и ещё %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Отменено: часть осталась</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Отменено: файл удалён до полной перезаписи</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>это имя теперь принадлежит другому файлу</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>данные не перезаписаны, так как их разделяют другие имена (жёсткие ссылки), и это имя удалить не удалось: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>данные не перезаписаны, так как их разделяют другие имена (жёсткие ссылки); это имя удалено</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>файл вырос во время уничтожения</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Не уничтожено: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>его файловая система не сообщает, где лежат данные, поэтому ничего не удалось перезаписать</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Удалено только это имя: данные не перезаписаны, так как их разделяют другие имена (жёсткие ссылки)</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Загрузка устройств...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Восстановление данных</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Загрузка, подождите...</translation>
    </message>
</context>
<context>
    <name>MUSBRemind</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>Check device connections</source>
        <translation>Проверьте подключение устройств</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Если внешнее устройство хранения не распознаётся, смените картридер или USB-порт и повторите попытку.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Диск не отображается. Возможно, устройство повреждено или не читается системой. Проверьте &lt;span style=&quot; color:#20b7f8;&quot;&gt;управление дисками&lt;/span&gt; или &lt;span style=&quot; color:#20b7f8;&quot;&gt;обратитесь в техподдержку&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>При восстановлении данных с фотоаппарата</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Сначала выключите фотоаппарат, извлеките SD-карту, вставьте её в картридер и попробуйте восстановить данные.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Если USB-устройство не распознаётся</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Подключите USB-устройство к разъёму на задней панели компьютера и попробуйте восстановить данные.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Управление дисками</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Официальный сайт</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Восстановление данных</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Восстановление быстрым сканированием</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Восстановление с флешки/карты памяти</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Восстановление после очистки корзины</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Восстановление после форматирования</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Глубокое восстановление</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Восстановление своих форматов файлов</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Создать образ диска</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Восстановить из образа</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Просмотр данных HEX</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Уничтожение файлов</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Режим сценариев</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Экспертный режим</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Экспертный режим</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Режим сценариев</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Диалог</translation>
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
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>PathItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Scan it</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Свой путь</translation>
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
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Нельзя уничтожить устройство, канал или сокет</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Нельзя удалить корневой каталог</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Нельзя удалить важный системный каталог (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Нельзя удалить каталог с каталогами всех пользователей</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Нельзя удалить каталог пользователя</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Нельзя удалить защищённый системный каталог ($Recycle.Bin)</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Нельзя удалить защищённый системный каталог (System Volume Information)</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Нельзя удалить каталог рабочего стола текущего пользователя</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Нельзя удалить каталог работающей программы</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Нельзя удалить каталог, содержащий эту программу</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Путь изменился во время проверки</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Нельзя уничтожить точку монтирования</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Предыдущий файл</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Следующий файл</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Выбрано:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>файлов, всего</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>До восстановления</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Файл повреждён, предпросмотр невозможен</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Загрузить для восстановления</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Изменён:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>восстановите</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> его, чтобы просмотреть.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Возможно, файл был очищен или перезаписан. Данные повреждены. Предпросмотр и восстановление невозможны.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Ошибка предпросмотра</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Для этого формата предпросмотр недоступен. Чтобы просмотреть файл, </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> его на компьютер.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Для зашифрованных файлов предпросмотр недоступен. Чтобы просмотреть файл, </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> его на компьютер.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Файл слишком большой для предпросмотра.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Размер файла больше</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Предпросмотр недоступен; </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>После восстановления</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Предпросмотр зашифрованных файлов недоступен</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Не удалось загрузить или формат не поддерживается</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Файл восстанавливается.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Файл повреждён, восстановить его не удалось.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Восстановление завершено. Часть форматирования или содержимого может быть потеряна. Проверьте файл после восстановления.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Восстановить не удалось. Загрузите файл для восстановления онлайн.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Структура и данные файла анализируются и восстанавливаются онлайн. Дождитесь окончания восстановления...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Идёт онлайн-восстановление документа</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Остановить восстановление</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Продолжить восстановление</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Облачное восстановление использует зашифрованную загрузку и скачивание и не сохраняет файлы, поэтому можно не беспокоиться об утечке личных данных.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Предпросмотр занял слишком много времени. Файл можно посмотреть после восстановления.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Предварительный просмотр отключён: нет пользователя рабочего стола, от имени которого его создавать, и нет учётной записи для просмотра.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Предварительный просмотр отключён: не удалось запустить программу просмотра.</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark уже запущен, но сейчас не отвечает. Возможно, он занят диском, который отвечает медленно. Подождать или выйти и попробовать позже?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Подождать</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Не сохраняйте данные на этот раздел&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Если сохранять сюда, данные файлов могут быть &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;перезаписаны, безвозвратно потеряны или повреждены&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Лучше подключите внешний накопитель (например, USB-флешку или внешний жёсткий диск) и выберите другое место для сохранения.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark не может определить, находится ли эта папка на восстанавливаемом диске&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Если да, сохранение туда &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;перезапишет файлы, которые вы хотите вернуть&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Подключите внешний накопитель (например, USB-флешку или внешний жёсткий диск) и выберите папку на нём.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark уже открыт с правами администратора. Ради вашей безопасности он не принимает файлы для уничтожения от других программ. Его окно теперь на переднем плане: выберите файлы для уничтожения в нём.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>Поиск, выполняемый здесь, будет остановлен.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Найденные здесь файлы больше не будут показаны: чтобы сначала восстановить некоторые из них, оставьте это окно.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>То, что сейчас делает это окно, будет остановлено.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark с правами администратора</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark открыт снова с правами администратора, чтобы он мог читать ваши диски. Он заменит это окно.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Оставить это окно</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark не просканировал «%1»: программа, которая об этом попросила, работает под учётной записью, которой нельзя читать эту папку.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark не просканировал «%1»: папка не ответила. Возможно, её диск или сетевая папка не отвечает.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark не просканировал «%1» для запросившей программы: это целый диск. Чтобы просканировать диск, выберите его здесь, в окне Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark не просканировал «%1»: он занят. Повторите попытку, когда работа в этом окне завершится.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark не нашёл диска без файловой системы (RAW) для сканирования. Выберите диск здесь, в окне Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark не может просканировать «%1»: такой папки нет.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>Восстановленные файлы были записаны в «%1», но эта папка была отключена во время восстановления (её диск был отмонтирован или извлечён), поэтому сейчас они там недоступны. Подключите диск снова и загляните в эту папку или восстановите файлы заново в другую папку.</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить размер</translation>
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
    <message>
        <source>not responding</source>
        <translation>не отвечает</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 не существует или недоступен</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 — это папка, а не образ диска</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 — это канал (pipe), а не образ диска</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 — это сокет, а не образ диска</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 — это устройство, а не образ диска</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 пуст</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 меньше одного сектора — слишком мал для образа диска</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 не является файлом образа диска</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Нельзя удалить корневой каталог</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Нельзя удалить важный системный каталог (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Нельзя удалить каталог пользователя</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Нельзя удалить каталог работающей программы</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Нельзя удалить каталог, содержащий эту программу</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Быстрое сканирование</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">Флешки и карты памяти</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Корзина</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Отформатированный раздел</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Глубокое восстановление</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Свои типы файлов</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Создать образ диска</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Восстановить из образа диска</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Просмотр диска</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Уничтожение файлов</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Дополнительные инструменты</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Назад к восстановлению</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Выберите, где были потеряны файлы, и отсканируйте это место</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Выберите флешку или карту памяти для сканирования</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Восстановить файлы из очищенной корзины</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Восстановить файлы с отформатированного раздела</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Просмотреть весь диск сектор за сектором</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Найти файлы своих типов</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Сохранить диск в файл образа</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Восстановить файлы из образа диска</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Посмотреть секторы диска</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Уничтожить файлы без возможности восстановления</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Этот инструмент появится в следующей версии программы.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Сканировать весь диск</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Рабочий стол</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Сканировать</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Корзина</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>Образ нельзя сохранить на копируемый диск.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>Образ нельзя сохранить на копируемый раздел.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Недостаточно свободного места</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 хранит файлы размером не более 4 ГБ. Выберите другое место или диск NTFS.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Образ можно сохранить только как файл в папке на диске.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Файл с таким именем уже существует. Выберите другое имя.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Выберите раздел или диск для копирования в образ</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Список разделов</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Список дисков</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>В устройстве нет носителя. Подключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Выберите, куда сохранить файл образа диска!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Локальные разделы</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Выберите папку с образцами, чтобы выделить признаки и восстановить файлы</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Стандартные форматы</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Пользовательские форматы</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Если нужного формата файла нет, используйте пользовательский формат файла</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Выберите папку с образцами</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Выберите типы файлов для восстановления</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Выберите диск или раздел потерянных файлов для глубокого сканирования</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Динамические диски не поддерживают глубокое восстановление. Перейдите в </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Быстрое сканирование</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> и выберите раздел для восстановления.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Список дисков</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Добавьте файлы или папки для уничтожения</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Внимание: уничтоженные файлы невозможно восстановить, будьте осторожны.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Уничтожить</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>История уничтожения</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Добавить файл</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Добавить файлы или папки для уничтожения</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Нельзя уничтожать системные файлы и папки: это может нарушить работу системы.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Выбор файлов</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Уничтожение файлов</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>Выбранные файлы или папки будут полностью удалены без возможности восстановления. Продолжить?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Выбрано для уничтожения: {0}, успешно уничтожено: {1}, ошибок: {2}. Закройте программу, которая их использует, или перезагрузите компьютер и повторите попытку.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>Выбрано для уничтожения: 0, успешно уничтожено: 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>Выбрано для уничтожения: {0}, успешно уничтожено: {1}, не уничтожено: {2}.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Выбрано для уничтожения: {0}, успешно уничтожено: {1}, ошибок: {2}, не уничтожено: {3}. Закройте программу, которая их использует, или перезагрузите компьютер и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Выберите раздел или диск для просмотра данных HEX</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Список разделов</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Просмотреть</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Список дисков</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Выберите случайно отформатированный раздел для сканирования и восстановления</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Раздел локального диска</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>Раздел USB-диска</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Указанное место</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Раздел локального диска</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Выберите место потерянных файлов для сканирования и восстановления</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Сохранённые образы дисков</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Выберите сохранённый образ диска для сканирования и восстановления</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Открыть файл образа</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Этот образ уже загружен.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Это не читаемый образ диска.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Указанное место</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Выберите, где файлы находились до удаления в корзину, для сканирования и восстановления</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Раздел локального диска</translation>
    </message>
</context>
<context>
    <name>TabPageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>TabPageUSBScan</name>
    <message>
        <source>Select disk/partition of lost files for scan/recovery</source>
        <translation>Выберите диск или раздел потерянных файлов для сканирования и восстановления</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Внешнее устройство</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>USB-устройства не найдены.</translation>
    </message>
</context>
</TS>
