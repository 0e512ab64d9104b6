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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Niezapisane pliki Office</translation>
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
</context>
<context>
    <name>MRecoveryFinishDlg</name>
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
</context>
<context>
    <name>MRecoveryProcessDlg</name>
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
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Data modyfikacji</translation>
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
        <translation>Wybrano:</translation>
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
        <translation>Zamknij</translation>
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
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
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
        <translation>Ścieżka</translation>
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
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Usunięte pliki</translation>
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
