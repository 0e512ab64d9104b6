<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>odśwież</translation>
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
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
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
        <translation>&lt;b&gt;Bez uprawnień administratora nie można odczytać dysków.&lt;/b&gt;&lt;br&gt;Fennmark tylko odczytuje dyski i nigdy ich nie zmienia, ale system pozwala na odczyt dysków tylko administratorowi. Aby szukać usuniętych plików na dysku, zamknij Fennmark, uruchom go ponownie i wpisz hasło administratora, gdy pojawi się prośba. Z terminala możesz go też uruchomić poleceniem:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Do tego czasu możesz otwierać obrazy dysków i przeszukiwać foldery wymienione poniżej.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>O programie Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark odzyskiwanie plików
Wersja %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Otwórz obraz dysku...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Otwórz obraz dysku</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Brak dysków: odczyt dysków wymaga uprawnień administratora</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>Obrazy dysków: %1; odczyt dysków wymaga uprawnień administratora</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>Urządzenia: %1</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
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
        <source>Scan requested: %1</source>
        <translation>Zlecone skanowanie: %1</translation>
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
        <translation type="vanished">Rozmiar pliku</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Stan pliku</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Etykiety pliku</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">Typ pliku</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Data modyfikacji</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">Trwa skanowanie dysku. Zamknięcie programu spowoduje utratę postępu. Zalecamy kontynuowanie skanowania.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Potwierdź zamknięcie</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Zamknij program</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Kontynuuj skanowanie</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Skanowanie usuniętych plików</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Zakończyć program? Niezapisane dane mogą zostać utracone.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Zakończ</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Zamykanie, proszę czekać...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Przypomnienie</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Skanowanie pulpitu</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Skanowanie kosza</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Skanowanie wybranych folderów</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Skanowanie: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Skanowanie: Pulpit</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Skanowanie: Kosz</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> plików</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(łącznie</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, znalezione pliki </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Podczas odzyskiwania wystąpił błąd urządzenia docelowego. Wybierz ponownie ścieżkę dla odzyskanych plików.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Upłynęło:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Rozszerzone skanowanie</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Wyniki wyszukiwania: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Szybkie skanowanie zakończone, liczba znalezionych plików: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Błąd odzyskiwania</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Skanowanie zakończone: znalezione pliki </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Skanowanie przerwane</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Skanowanie wstrzymane</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Porządkowanie folderów: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">Dysk nie jest odczytywany poprawnie. Sprawdź, czy urządzenie jest prawidłowo podłączone.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Wskazówka: głębokie skanowanie szuka dla Ciebie kolejnych plików</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>Wczytywanie urządzeń...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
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
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Ten produkt nie obsługuje uruchamiania w środowisku Wine.</translation>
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
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>wolne miejsce</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Ukryta partycja</translation>
    </message>
</context>
</TS>
