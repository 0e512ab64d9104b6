<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Odzyskiwanie danych</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Oprogramowanie innych firm</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Umowa użytkownika</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Test awarii programu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Awaria teraz</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Rodzaj obrazu</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Lokalizacja obrazu</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Obraz dysku</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Obraz partycji</translation>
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
        <translation>Gotowe: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, razem </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Gotowe: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Utwórz obraz</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Tworzenie obrazu: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">dysk </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">partycja </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, proszę czekać...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Obraz utworzony</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Błąd obrazu</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>Obraz został utworzony</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>Nie udało się utworzyć obrazu</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Zapisano w: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>Tworzenie obrazu anulowano</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Kod błędu</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Nie zapisano: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Tworzenie obrazu dysku %1, proszę czekać...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Tworzenie obrazu partycji %1, proszę czekać...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>Obraz został utworzony, ale nie udało się odczytać części dysku.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>Nie udało się odczytać %1 (%2 bajtów); zapisano je jako zera.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Obraz utworzony z nieczytelnymi częściami</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Wybierz typy plików do odzyskania</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>Rozpoznawanie cech zostało zakończone. Wybierz formaty plików do odzyskania</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Zapisz w jednym folderze ponad 10 plików w tym samym formacie, ale o różnej zawartości</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Wybierz folder...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Analizowanie plików...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiwa</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Niestandardowe</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Wybierz typy plików do odzyskania</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Szczegóły urządzenia</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Podłącz urządzenie USB lub kartę SD, aby rozpocząć odzyskiwanie.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Odczytywanie dysku...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>Dysk nie odpowiada. Jego zawartość pojawi się tutaj, gdy tylko znów odpowie; w międzyczasie możesz zamknąć to okno.</translation>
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
        <translation>Skanuj</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Nazwa urządzenia: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Pojemność: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Skanuj cały dysk</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Pojemność:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Etykieta dysku:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Utwórz teraz</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> dysk</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>Urządzenie USB</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>nie odpowiada</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Przeciągnij i upuść tutaj pliki lub foldery do zniszczenia</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>odśwież</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Sprawdź urządzenia i</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>odśwież</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Nie znaleziono utraconych partycji</translation>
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
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Zeskanuj kod WeChat, aby skontaktować się z pomocą techniczną</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Ekspert techniczny</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Godziny pracy </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(z wyjątkiem świąt)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Opinie i sugestie</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Częste pytania</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Chętnie przyjmiemy sugestie dotyczące ulepszenia produktu.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Dane kontaktowe</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ, numer telefonu lub ID WeChat, abyśmy mogli szybko się z Tobą skontaktować i odzyskać Twoje dane.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Napisz swoją opinię.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>Opinia może mieć najwyżej 200 znaków.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Podaj dane kontaktowe.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Dziękujemy za opinię, wkrótce się skontaktujemy!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>ID QQ skopiowano do schowka</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Powiadomienie</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Niszczenie plików</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Trwa niszczenie, proszę czekać...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Akcja</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Usuń z listy</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Historia niszczenia</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Czas operacji</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Zniszczone pliki/foldery</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Wyczyść historię</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Dodane pliki</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Pliki z Kosza</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>Biurowe</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>Zdjęcia RAW</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiwa</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-maile</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Bazy danych</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Bez rozszerzenia</translation>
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
        <translation>Odśwież listę urządzeń</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Wybierz inny obraz</translation>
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
        <translation>Nazwa urządzenia: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Pojemność: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>odśwież</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Wybierz inny obraz</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partycja</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Utwórz teraz</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Język systemu</translation>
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
        <translation>Kopia zapasowa dysku</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Wybierz rozmiar plików kopii zapasowej:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Wszystkie sektory</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Wszystkie klastry</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Łańcuchy klastrów</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>System plików</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Sektor początkowy</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Metoda wyszukiwania</translation>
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
        <translation>Sektor</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Klaster</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Szukany tekst</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Znajdź teraz</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Numer dysku</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produktu</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Wersja produktu</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Magistrala</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Tablica partycji</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID pliku:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Rozmiar pliku:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Nagłówek poprawny</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Nagłówek uszkodzony</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Podgląd udany</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Podgląd nieudany</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Stan pliku:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nazwa urządzenia: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Typ urządzenia: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>dysk</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>partycja</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Rozmiar urządzenia: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>System plików: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Rozmiar sektora: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Rozmiar klastra: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Przesunięcie urządzenia: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Przesunięcie pierwszego klastra: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Partycja %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Właściwość</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Całkowita pojemność</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Bajty na sektor</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Bajty na klaster</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Liczba sektorów</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Nie można odczytać z dysku (uszkodzone miejsce): zawartość tych bajtów jest nieznana, to nie są zera.</translation>
    </message>
</context>
<context>
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Niezapisane pliki Office</translation>
    </message>
</context>
<context>
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Numer</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Znaleziono tylko nazwę tego pliku: jego zawartość przepadła, więc nie można go wyświetlić ani odzyskać.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>niepełny</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Nie udało się odczytać z dysku, gdzie leży część tego pliku: tej części nie można odzyskać i zostaje zapisana jako zera.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>niesprawdzony</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Ten plik znaleziono po formatowaniu: położenie jego dalszych części jest przypuszczeniem, którego nie da się sprawdzić, więc kopia może zawierać części innych plików.</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Ostatnie 7 dni</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Ostatnie 30 dni</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>Data końcowa jest wcześniejsza niż data początkowa.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Mniej niż 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Więcej niż 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Rozmiary nie mogą być ujemne.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>Dolny rozmiar nie jest liczbą całkowitą.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Podaj górny rozmiar.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>Górny rozmiar nie jest liczbą całkowitą.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>Górny rozmiar musi być większy od 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Wybierz jednostkę.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>Rozmiar jest za duży.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>Górny rozmiar jest mniejszy od dolnego.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Usunięte pliki</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Istniejące pliki</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MFilterWidget</name>
    <message>
        <source>Clear this filter</source>
        <translation>Wyczyść ten filtr</translation>
    </message>
</context>
<context>
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Wyszukiwanie</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Przeszukaj inne dyski</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Pokaż dyski</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Głębokie skanowanie</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>Kosza nie można przeszukać według nazw</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Tego folderu nie można przeszukać według nazw</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark nie potrafi ustalić, na jakim systemie plików leży kosz pulpitu (%1).</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark nie potrafi ustalić, na jakim systemie plików leży „%1” (%2).</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>Kosz pulpitu (%1) leży na partycji z systemem plików %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>„%1” (%2) leży na partycji z systemem plików %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark nie może przeszukać %1 w poszukiwaniu usuniętych plików według nazw.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Jego dysku nie można odczytać bez uprawnień administratora.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Jego dysku nie ma wśród dysków, które pokazuje Fennmark.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>Głębokie skanowanie jego partycji %1 szuka usuniętych plików po ich zawartości. Znajduje wiele rodzajów plików, ale bez ich nazw i folderów.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>Na stronie „Głębokie odzyskiwanie” możesz wybrać dysk do przeszukania po zawartości.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>Kosze na pozostałych dyskach (%1) nadal można przeszukać.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>„%1” (%2) znajduje się w udziale sieciowym (%3), a nie na dysku tego komputera.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>„%1” (%2) jest przechowywany w pamięci komputera (%3), a nie na dysku.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark nie może ustalić, na którym dysku znajduje się „%1” (%2).</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Tych bajtów nie udało się odczytać z dysku (uszkodzony sektor). Ich zawartość jest nieznana: każdy z nich oznacza „??”.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">Widok HEX - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">Bajty pliku „%1” w postaci zapisanej na dysku. Nic nie jest tu zmieniane na dysku.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Nie można odczytać bajtów pliku „%1”: plik nie jest już znany.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Bez uprawnień administratora nie można odczytać dysków.&lt;/b&gt;&lt;br&gt;Fennmark tylko odczytuje dyski i nigdy ich nie zmienia, ale system pozwala na odczyt dysków tylko administratorowi. Aby szukać usuniętych plików na dysku, zamknij Fennmark, uruchom go ponownie i wpisz hasło administratora, gdy pojawi się prośba. Z terminala możesz go też uruchomić poleceniem:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Do tego czasu możesz otwierać obrazy dysków i przeszukiwać foldery wymienione poniżej.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Urządzenia</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Foldery</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">O programie</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">O programie Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark odzyskiwanie plików
Wersja %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Otwórz obraz dysku...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Otwórz obraz dysku</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Brak dysków: odczyt dysków wymaga uprawnień administratora</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">Obrazy dysków: %1; odczyt dysków wymaga uprawnień administratora</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">Urządzenia: %1</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Pulpit</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Dokumenty</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Pobrane</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Zlecone skanowanie: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Odzyskaj usunięte pliki</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Bez uprawnień administratora nie można odczytać dysków.&lt;/b&gt;&lt;br&gt;Fennmark tylko odczytuje dyski i nigdy ich nie zmienia, ale system pozwala je odczytywać tylko administratorowi. Aby przeszukać dysk w poszukiwaniu usuniętych plików, zamknij Fennmark, uruchom go ponownie i podaj hasło administratora, gdy zostaniesz o nie poproszony. W terminalu możesz go też uruchomić poleceniem:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Do tego czasu nadal możesz otwierać obrazy dysków i przeszukiwać własne foldery.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Bez uprawnień administratora nie można odczytać dysków.&lt;/b&gt;&lt;br&gt;Fennmark tylko odczytuje dyski i nigdy ich nie zmienia, ale system pozwala je odczytywać tylko administratorowi.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Aby przeszukać dysk w poszukiwaniu usuniętych plików, zamknij Fennmark, uruchom go ponownie i podaj hasło administratora, gdy zostaniesz o nie poproszony. W terminalu możesz go też uruchomić poleceniem:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark nie mógł poprosić o hasło administratora: na tym pulpicie nie działa żadne okno hasła (agent uwierzytelniania polkit). Uruchom Fennmark z terminala:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark nie mógł poprosić o hasło administratora: usługa polkit nie odpowiada. Uruchom Fennmark z terminala:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark nie mógł poprosić o hasło administratora: pkexec (pakiet Debiana pkexec) nie jest zainstalowany. Uruchom Fennmark z terminala:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark nie mógł poprosić o hasło administratora: jego reguła polkit nie jest zainstalowana (ponowna instalacja Fennmark ją przywraca). Uruchom Fennmark z terminala:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Do tego czasu nadal możesz otwierać obrazy dysków.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>Trwa odczytywanie listy dysków. Wybrany element otworzy się, gdy tylko lista zostanie odczytana.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Dysk odłączony</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>Wybrany dysk lub partycja nie jest już podłączona, więc nie można jej przeskanować. Podłącz ją ponownie i wybierz jeszcze raz.</translation>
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
        <translation>Treść komunikatu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MNotSelectRecovDlg</name>
    <message>
        <source>Friendly reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Zaznacz pliki lub foldery, które chcesz przywrócić</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Kliknij „Przywróć teraz”</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Rozumiem</translation>
    </message>
</context>
<context>
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>Odtwarzanie wymaga użytkownika pulpitu innego niż root; tutaj jest wyłączone.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Nie udało się uruchomić odtwarzacza.</translation>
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
        <translation>Skontaktuj się z ekspertem</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Odzyskaj teraz</translation>
    </message>
    <message>
        <source>I see</source>
        <translation>Rozumiem</translation>
    </message>
</context>
<context>
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Przygotowanie do odzyskiwania</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Wybierz miejsce zapisu danych:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Wybierz folder zapisu</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Wybrano:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>plików, łączny rozmiar (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Wolne miejsce na dysku docelowym</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>W wybranym folderze brakuje miejsca. Wybierz folder na innej partycji.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Nie można zapisać w tej ścieżce. Wybierz ją ponownie.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Zachowaj strukturę folderów</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Odzyskaj</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Zapisz na nośniku zewnętrznym, aby nie uszkodzić plików. Podłącz dysk USB lub zewnętrzny.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Plików nie można zapisać na partycji, z której pochodzą. Wybierz inne miejsce zapisu.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Wybierz folder zapisu plików</translation>
    </message>
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Nie wiadomo, czy folder jest na odzyskiwanym dysku. Wybierz folder na innym dysku.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>plik, łączny rozmiar (</translation>
    </message>
    <message>
        <source>Recovery completed</source>
        <translation>Odzyskiwanie zakończone</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Odzyskano</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>plików, łączny rozmiar (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Pokaż pliki</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Zapisano w: </translation>
    </message>
    <message>
        <source>Recovery incomplete</source>
        <translation>Odzyskiwanie niepełne</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Nie odzyskano: %1 plików</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i %1 więcej</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 z wybranych plików nie zostało zapisanych: znaleziono tylko ich nazwy, zawartość przepadła.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Żaden użytkownik pulpitu nie jest zalogowany, więc folderu nie można otworzyć stąd. Pliki znajdują się w ścieżce zapisu podanej powyżej.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Nie udało się otworzyć folderu. Pliki znajdują się w ścieżce zapisu podanej powyżej.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Nie ma nic do odzyskania</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Niedokończone pliki z wcześniejszego, przerwanego odzyskiwania usunięte z folderu zapisu: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Nie odczytano w całości: %1 plików</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Niektórych części tych plików nie udało się odczytać z dysku. Wszystko inne zapisano w plikach oznaczonych jako niepełne:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: nie można odczytać %2 z %3</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: nie udało się odczytać, gdzie leżą dane po pierwszych %2; pozostałe %3 zapisano jako zera</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Niesprawdzone: %1 plików</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Po formatowaniu dysk nie zapisuje już, gdzie leżą dalsze części tych plików. Zapisano je tak, jakby każdy leżał w jednym kawałku, co może być błędne: sprawdź je, zanim na nich polegasz. Są oznaczone jako niesprawdzone:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>Zawartość nie pasuje do typu pliku: %1 plików</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Te pliki zapisano, ale nie zaczynają się tak jak pliki ich typu: mogą być puste lub zawierać inne dane:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>plik, łączny rozmiar (</translation>
    </message>
    <message>
        <source>Recover files</source>
        <translation>Odzyskiwanie plików</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Odzyskiwanie:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Odzyskano</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>plików, łączny rozmiar (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, prędkość</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Potwierdź zamknięcie</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>Trwa odzyskiwanie danych. Zamknięcie programu spowoduje utratę plików. Zalecamy kontynuowanie odzyskiwania.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Zatrzymaj odzyskiwanie</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Kontynuuj odzyskiwanie</translation>
    </message>
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (niepełny)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (niesprawdzony)</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Odświeżanie dysków, proszę czekać</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Powrót do strony głównej, proszę czekać...</translation>
    </message>
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>Skanowanie kończy bieżący krok. Na dużym lub wolnym dysku może to chwilę potrwać.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>Dysk przestał odpowiadać, więc skanowanie nie może się zakończyć, dopóki znów nie odpowie.</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Skanowanie</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Wyszukiwanie usuniętych plików</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Głębokie skanowanie</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Skanowanie sformatowanej partycji</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Skanowanie według sygnatur plików</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Skanowanie usuniętej partycji</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Skanowanie partycji ze zmienionym systemem plików</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Skanowanie utraconej partycji</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Skanowanie: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Stan pliku</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Etykiety pliku</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>Trwa skanowanie dysku. Zamknięcie programu spowoduje utratę postępu. Zalecamy kontynuowanie skanowania.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Potwierdź zamknięcie</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Kontynuuj skanowanie</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Skanowanie usuniętych plików</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Zakończyć program? Niezapisane dane mogą zostać utracone.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Zamykanie, proszę czekać...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Skanowanie pulpitu</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Skanowanie kosza</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Skanowanie wybranych folderów</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Skanowanie: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Skanowanie: Pulpit</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Skanowanie: Kosz</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> plików</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(łącznie</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, znalezione pliki </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Podczas odzyskiwania wystąpił błąd urządzenia docelowego. Wybierz ponownie ścieżkę dla odzyskanych plików.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Upłynęło:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Rozszerzone skanowanie</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Wyniki wyszukiwania: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Szybkie skanowanie zakończone, liczba znalezionych plików: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Błąd odzyskiwania</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Skanowanie zakończone: znalezione pliki </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Skanowanie przerwane</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Skanowanie wstrzymane</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Porządkowanie folderów: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Dysk nie jest odczytywany poprawnie. Sprawdź, czy urządzenie jest prawidłowo podłączone.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Wskazówka: głębokie skanowanie szuka dla Ciebie kolejnych plików</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Usunięte pliki</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Nieznany folder</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Głębokie odzyskiwanie</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>obraz</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Odzyskiwanie danych</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Wróć z wyszukiwania</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Miniatury</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Lokalizacja pliku</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Zmodyfikowano:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Głębokie skanowanie może znaleźć więcej plików</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Rozpocznij głębokie skanowanie</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation type="vanished">Wybrano:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>plików, razem</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Odzyskaj teraz</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Wyczyść filtry</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Zamknij</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Nieznane skanowanie</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Głębokie skanowanie</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Skanowanie po formatowaniu</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Skanowanie sygnatur</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Skanowanie usuniętych partycji</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Skanowanie po zmianie systemu plików</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Skanowanie utraconych partycji</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Podgląd elementu</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Podgląd w trybie HEX</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Przypomnienie o powrocie</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>Trwa skanowanie dysku. Powrót do ekranu głównego spowoduje utratę postępu skanowania. Zalecamy kontynuowanie odzyskiwania.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Powrót do strony głównej</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>Skanowanie dysku zostało zakończone. Powrót do ekranu głównego spowoduje utratę wyników skanowania. Zalecamy kontynuowanie odzyskiwania.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Kontynuuj odzyskiwanie</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Powrót do strony głównej, proszę czekać...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Przypomnienie o zatrzymaniu</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>Trwa skanowanie dysku. Po zatrzymaniu nie wszystkie utracone dane zostaną znalezione. Czy na pewno zatrzymać?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Potwierdź zatrzymanie</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Zatrzymywanie skanowania, proszę czekać...</translation>
    </message>
    <message>
        <source>Scan stopped: File found </source>
        <translation>Skanowanie zatrzymane: znalezione pliki </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Ukryj podgląd</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Pokaż podgląd</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>wyniki wyszukiwania</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Wybrano (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Kliknij plik, aby zobaczyć tutaj jego podgląd.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>Dysk przestał odpowiadać, więc skanowanie zostało zakończone. Wyświetlono pliki znalezione do tej pory. Sprawdź połączenie dysku, zanim zeskanujesz go ponownie.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>Dysk nie odpowiada</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Ten dysk nie odpowiedział podczas odczytu. Skanowanie może nic nie znaleźć i zatrzymać się, gdy dysk przestanie odpowiadać. Sprawdź połączenie albo skanuj mimo to.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Skanuj mimo to</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Porzuć skanowanie i zakończ</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Porzuć skanowanie i wróć do strony głównej</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Nie można odczytać dysku</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>Nie można odczytać części dysku: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Każda próba odczytu nie powiodła się. Sprawdź podłączenie; jeśli jest w porządku, dysk może ulegać awarii.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Pliki zapisane w tych miejscach mogą być niepełne. Jak najszybciej odzyskaj potrzebne pliki na inny dysk: uszkodzony dysk może się pogorszyć.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Skanowanie przerwane: znalezione pliki </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>Dysk został odłączony podczas skanowania, więc nie został przeskanowany do końca.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Skanowanie zakończone z błędami odczytu: znalezione pliki </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Nie udało się odczytać żadnej części dysku.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>Nie można odczytać %1 dysku. Pliki zapisane w tych miejscach mogą być niepełne.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Porzuć skanowanie i zachowaj znalezione pliki</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>Ostatnie skanowanie wciąż czeka na dysk, który przestał odpowiadać, więc nowe skanowanie nie może się jeszcze rozpocząć. Rozpocznie się, gdy tylko dysk znów odpowie lub zostanie odłączony.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Dysk %1, wolne miejsce</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Kosz</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Rozmiar</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Ścieżka</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Pulpit</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Usunięte pliki</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>zajęty (używa go uruchomiony program)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>brak wolnego miejsca na woluminie</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>wolumin jest tylko do odczytu</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>błąd we/wy urządzenia</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>brak uprawnień (chroniony przed zmianami)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>folder nadal zawiera to, czego nie udało się zniszczyć</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>błąd (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>został przeniesiony lub zastąpiony podczas niszczenia</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">ma inne dowiązania twarde: usunięto tylko tę nazwę, dane pozostają pod pozostałymi</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>usunięty przed całkowitym nadpisaniem</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>element lub folder na jego ścieżce zmienił się po dodaniu</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Odrzucono, niczego nie zmieniono: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Nie znaleziono: po dodaniu został przeniesiony lub usunięty; niczego nie zniszczono</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>to punkt montowania</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>jego położenie nie zostało zapisane podczas dodawania</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Anulowano: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Nie zniszczono, nadal na miejscu: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>pominięto znajdujący się w nim punkt montowania</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Nie zniszczono całkowicie: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(i %n inny)</numerusform>
            <numerusform>(i %n inne)</numerusform>
            <numerusform>(i %n innych)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Anulowano: część nadal istnieje</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Anulowano: plik został usunięty przed całkowitym nadpisaniem</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>ta nazwa należy teraz do innego pliku</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>jego dane nie zostały nadpisane, ponieważ współdzielą je inne nazwy (dowiązania twarde), a tej nazwy nie udało się usunąć: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>jego dane nie zostały nadpisane, ponieważ współdzielą je inne nazwy (dowiązania twarde); tę nazwę usunięto</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>powiększył się podczas niszczenia</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Nie zniszczono: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>jego system plików nie podaje, gdzie leżą dane, więc nie można było niczego nadpisać</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Usunięto tylko tę nazwę: dane nie zostały nadpisane, ponieważ współdzielą je inne nazwy (twarde dowiązania)</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Wczytywanie urządzeń...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Odzyskiwanie danych</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Wczytywanie, proszę czekać...</translation>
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
        <translation>Sprawdź połączenia urządzeń</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Jeśli zewnętrzne urządzenie pamięci nie jest rozpoznawane, użyj innego czytnika kart lub portu USB i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dysk nie jest widoczny. Urządzenie może być uszkodzone lub system nie może go odczytać. Sprawdź w &lt;span style=&quot; color:#20b7f8;&quot;&gt;zarządzaniu dyskami&lt;/span&gt; lub &lt;span style=&quot; color:#20b7f8;&quot;&gt;skontaktuj się z pomocą techniczną&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Przy odzyskiwaniu danych z aparatu</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Najpierw wyłącz aparat, wyjmij kartę SD, włóż ją do czytnika kart i spróbuj odzyskać dane.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Gdy urządzenie USB nie jest rozpoznawane</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Podłącz urządzenie USB do portu z tyłu komputera i spróbuj odzyskać dane.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Zarządzanie dyskami</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Poradnik</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Oficjalna strona</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>O nas</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Odzyskiwanie danych</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Odzyskiwanie szybkim skanowaniem</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Odzyskiwanie z pendrive&apos;a/karty pamięci</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Odzyskiwanie po opróżnieniu kosza</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Odzyskiwanie po formatowaniu</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Głębokie odzyskiwanie</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Odzyskiwanie własnych formatów plików</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Utwórz obraz dysku</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Odzyskaj z obrazu</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Pokaż dane HEX</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Niszczenie plików</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Tryb scenariuszy</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Tryb eksperta</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Tryb eksperta</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Tryb scenariuszy</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Okno dialogowe</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>tytuł komunikatu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>Nieznany</translation>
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
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Własna ścieżka</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otwórz folder</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Nie można zniszczyć urządzenia, potoku ani gniazda</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Nie można usunąć katalogu głównego</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Nie można usunąć ważnego katalogu systemowego (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Nie można usunąć katalogu zawierającego katalogi wszystkich użytkowników</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Nie można usunąć katalogu użytkownika</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Nie można usunąć chronionego katalogu systemowego ($Recycle.Bin)</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Nie można usunąć chronionego katalogu systemowego (System Volume Information)</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Nie można usunąć katalogu pulpitu bieżącego użytkownika</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Nie można usunąć katalogu działającego programu</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Nie można usunąć katalogu zawierającego ten program</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>Ścieżka zmieniła się podczas sprawdzania</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Nie można zniszczyć punktu montowania</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Poprzedni plik</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Następny plik</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Wybrano:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>plików, łącznie</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Odzyskaj</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Przed naprawą</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Uszkodzony plik, nie można wyświetlić podglądu</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Naprawianie</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Prześlij do naprawy</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Zmodyfikowano:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>odzyskaj</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> go, aby go zobaczyć.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Plik mógł zostać opróżniony lub nadpisany. Dane są uszkodzone. Podgląd i odzyskanie są niemożliwe.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Podgląd nie powiódł się</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Ten format pliku nie ma podglądu. Aby go zobaczyć, </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> go na komputer.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Pliki zaszyfrowane nie mają podglądu. Aby go zobaczyć, </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> go na komputer.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>Plik jest za duży na podgląd.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>Plik ma ponad</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Podgląd niedostępny; </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Po naprawie</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Podgląd plików zaszyfrowanych jest niedostępny</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Błąd wczytywania lub format nieobsługiwany</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Plik jest naprawiany.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>Plik jest uszkodzony, a naprawa się nie powiodła.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Naprawa zakończona. Część formatowania lub zawartości mogła zostać utracona. Sprawdź po odzyskaniu.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>Naprawa się nie powiodła. Prześlij plik do naprawy online.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Trwa analiza i odbudowa struktury oraz danych pliku online, poczekaj na zakończenie naprawy...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>Trwa naprawa dokumentu online</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Zatrzymaj naprawę</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Kontynuuj naprawę</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>Naprawa w chmurze używa szyfrowanego wysyłania i pobierania i nie przechowuje plików, więc nie trzeba się obawiać wycieku prywatnych danych.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>Podgląd trwał zbyt długo. Plik można obejrzeć po jego odzyskaniu.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Podglądy są wyłączone: nie ma użytkownika pulpitu, jako który można by je tworzyć, ani konta podglądu.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Podglądy są wyłączone: nie udało się uruchomić programu podglądu.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Ten produkt nie obsługuje uruchamiania w środowisku Wine.</translation>
    </message>
    <message>
        <source>Risk Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Wybierz ponownie</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Błąd odzyskiwania</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>Dysk nie jest odczytywany poprawnie. Sprawdź, czy urządzenie jest prawidłowo podłączone.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Podczas odzyskiwania wystąpił błąd urządzenia docelowego. Wybierz ponownie ścieżkę dla odzyskanych plików.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark już działa, ale w tej chwili nie odpowiada. Może być zajęty dyskiem, który odpowiada powoli. Czy chcesz poczekać, czy zakończyć i spróbować ponownie później?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Czekaj</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Nie zapisuj danych na tej partycji&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Dalsze zapisywanie tutaj może sprawić, że dane plików zostaną &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;nadpisane, bezpowrotnie utracone lub uszkodzone&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Lepiej podłącz zewnętrzne urządzenie pamięci (np. pendrive lub dysk zewnętrzny) i wybierz inne miejsce zapisu.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark nie może ustalić, czy ten folder jest na odzyskiwanym dysku&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Jeśli tak, zapis w nim &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;nadpisałby pliki, które chcesz odzyskać&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Podłącz zewnętrzne urządzenie pamięci (np. pendrive lub dysk zewnętrzny) i wybierz na nim folder.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark jest już otwarty z uprawnieniami administratora. Dla Twojego bezpieczeństwa nie przyjmuje plików do zniszczenia od innych programów. Jego okno jest teraz na wierzchu: wybierz w nim pliki do zniszczenia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>Trwające tutaj wyszukiwanie zostanie zatrzymane.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Pliki znalezione tutaj nie będą już wyświetlane: aby najpierw odzyskać niektóre z nich, zachowaj to okno.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>To, co to okno teraz robi, zostanie zatrzymane.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark z uprawnieniami administratora</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark został ponownie otwarty z uprawnieniami administratora, aby mógł odczytać Twoje dyski. Zastępuje to okno.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Zachowaj to okno</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark nie przeskanował „%1”: program, który o to poprosił, działa na koncie, które nie może czytać tego folderu.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark nie przeskanował „%1”: folder nie odpowiedział. Jego dysk lub udział sieciowy może nie odpowiadać.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark nie przeskanował „%1” dla programu, który o to poprosił: oznacza on cały dysk. Aby przeskanować dysk, wybierz go tutaj w oknie Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark nie przeskanował „%1”: jest zajęty. Spróbuj ponownie, gdy praca w tym oknie się zakończy.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark nie znalazł dysku bez systemu plików (RAW) do przeskanowania. Wybierz dysk tutaj w oknie Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark nie może przeskanować „%1”: taki folder nie istnieje.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>Odzyskane pliki zostały zapisane w „%1”, ale ten folder został odłączony podczas odzyskiwania (jego dysk został odmontowany lub usunięty), więc teraz nie są tam dostępne. Podłącz dysk ponownie i zajrzyj do tego folderu albo odzyskaj pliki ponownie do innego folderu.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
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
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>wolne miejsce</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Ukryta partycja</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>nie odpowiada</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 nie istnieje lub jest niedostępny</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 to folder, a nie obraz dysku</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 to potok (pipe), a nie obraz dysku</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 to gniazdo (socket), a nie obraz dysku</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 to urządzenie, a nie obraz dysku</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 jest pusty</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 jest krótszy niż jeden sektor, za krótki na obraz dysku</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 nie jest plikiem obrazu dysku</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie można odczytać</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Nie można usunąć katalogu głównego</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Nie można usunąć ważnego katalogu systemowego (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Nie można usunąć katalogu użytkownika</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Nie można usunąć katalogu działającego programu</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Nie można usunąć katalogu zawierającego ten program</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Szybkie skanowanie</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">Pendrive&apos;y i karty pamięci</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Kosz</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Sformatowana partycja</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Głębokie odzyskiwanie</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Własne typy plików</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Utwórz obraz dysku</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Odzyskaj z obrazu dysku</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Podgląd dysku</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Niszczenie plików</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Narzędzia zaawansowane</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Powrót do odzyskiwania</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Wybierz miejsce utraty plików i przeskanuj je</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Wybierz pendrive&apos;a lub kartę pamięci do skanowania</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Odzyskaj pliki usunięte z kosza</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Odzyskaj pliki ze sformatowanej partycji</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Przeszukaj cały dysk sektor po sektorze</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Znajdź pliki własnych typów</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Zapisz dysk do pliku obrazu</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Odzyskaj pliki z obrazu dysku</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Obejrzyj sektory dysku</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Zniszcz pliki, aby nie dało się ich odzyskać</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">To narzędzie pojawi się w późniejszej wersji programu.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Skanuj cały dysk</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Pulpit</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Skanuj</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Kosz</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>Obrazu nie można zapisać na dysku, który jest kopiowany.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>Obrazu nie można zapisać na partycji, która jest kopiowana.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Za mało wolnego miejsca</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 przechowuje pliki o rozmiarze najwyżej 4 GB. Wybierz inne miejsce lub dysk NTFS.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Obraz można zapisać tylko jako plik w folderze na dysku.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Plik o tej nazwie już istnieje. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Wybierz partycję lub dysk do skopiowania do obrazu</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Lista partycji</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Lista dysków</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>W urządzeniu nie ma nośnika. Podłącz go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Wybierz miejsce zapisu pliku obrazu dysku!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Partycje lokalne</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Wybierz folder z przykładami, aby wyodrębnić cechy i odzyskać pliki</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Formaty domyślne</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Formaty niestandardowe</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Jeśli nie ma potrzebnego formatu pliku, użyj niestandardowego formatu pliku</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Wybierz folder z przykładami</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Wybierz typy plików do odzyskania</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Wybierz dysk lub partycję utraconych plików do głębokiego skanowania</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Dyski dynamiczne nie obsługują głębokiego odzyskiwania. Przejdź do </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Szybkie skanowanie</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> i wybierz partycję do odzyskania.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Lista dysków</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Dodaj pliki lub foldery do zniszczenia</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Uwaga: zniszczonych plików nie da się odzyskać, postępuj ostrożnie.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Zniszcz teraz</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Historia niszczenia</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Dodaj plik</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Dodaj pliki lub foldery do zniszczenia</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Nie można niszczyć plików ani folderów systemowych; mogłoby to zakłócić działanie systemu.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Niszczenie plików</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>Wybrane pliki lub foldery zostaną całkowicie usunięte i nie będzie można ich odzyskać. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Wybrano do zniszczenia: {0}, zniszczono: {1}, niepowodzenia: {2}. Zamknij program, który ich używa, lub uruchom ponownie komputer i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>Wybrano do zniszczenia: 0, zniszczono: 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>Wybrano do zniszczenia: {0}, zniszczono: {1}, nie zniszczono: {2}.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Wybrano do zniszczenia: {0}, zniszczono: {1}, niepowodzenia: {2}, nie zniszczono: {3}. Zamknij program, który ich używa, lub uruchom ponownie komputer i spróbuj jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Wybierz partycję lub dysk, aby zobaczyć dane HEX</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Lista partycji</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Pokaż dane</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Lista dysków</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Wybierz przypadkowo sformatowaną partycję do skanowania i odzyskania</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partycja dysku lokalnego</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>Partycja USB</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Wskazane miejsce</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partycja dysku lokalnego</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Wybierz miejsce utraconych plików do skanowania i odzyskania</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Zapisane obrazy dysków</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Wybierz zapisany obraz dysku do skanowania i odzyskania</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Otwórz plik obrazu</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Ten obraz jest już wczytany.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>To nie jest czytelny obraz dysku.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Wskazane miejsce</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Kosz</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Wybierz miejsce, w którym pliki były przed przeniesieniem do kosza, do skanowania i odzyskania</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partycja dysku lokalnego</translation>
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
        <translation>Wybierz dysk lub partycję utraconych plików do skanowania i odzyskania</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Urządzenie zewnętrzne</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Nie znaleziono urządzenia USB.</translation>
    </message>
</context>
</TS>
