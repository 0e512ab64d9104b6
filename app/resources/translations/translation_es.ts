<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>actualizar</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>Ofimática</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>Fotos RAW</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivos comprimidos</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correos</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Bases de datos</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Sin extensión</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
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
        <translation>&lt;b&gt;Sus discos no se pueden leer sin permisos de administrador.&lt;/b&gt;&lt;br&gt;Fennmark solo lee los discos y nunca los modifica, pero el sistema solo permite leerlos a un administrador. Para buscar archivos eliminados en un disco, cierre Fennmark, vuelva a iniciarlo e introduzca la contraseña de administrador cuando se le pida. Desde un terminal también puede iniciarlo con:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Mientras tanto, puede abrir imágenes de disco y buscar en las carpetas de abajo.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Acerca de Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark recuperación de archivos
Versión %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Abrir imagen de disco...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Abrir imagen de disco</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>No se muestran discos: leer discos requiere permisos de administrador</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 imágenes de disco; leer discos requiere permisos de administrador</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 dispositivos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Análisis solicitado: %1</translation>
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
        <translation>Texto del mensaje.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MNotSelectRecovDlg</name>
    <message>
        <source>Friendly reminder</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Seleccione los archivos o carpetas que desea restaurar</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Haga clic en «Restaurar ahora»</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Actualizando discos, espere</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Volviendo a la página de inicio, espere...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Escaneando</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Buscando archivos eliminados</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Análisis profundo</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Analizando partición formateada</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Análisis por firmas de archivo</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Analizando partición eliminada</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Analizando partición con sistema de archivos cambiado</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Analizando partición perdida</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Escaneando: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">Tamaño del archivo</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Estado del archivo</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Etiquetas del archivo</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">Tipo de archivo</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Fecha de modificación</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">Hay un análisis de disco en curso. Si cierra el programa, se perderá el progreso. Le recomendamos continuar con el análisis.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">Aceptar</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Confirmar cierre</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Cerrar el programa</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Continuar el análisis</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Análisis de eliminados</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">¿Salir del programa? Los datos no guardados pueden perderse.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Salir</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Saliendo, espere...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Aviso</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Analizando el escritorio</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Analizando la papelera</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Analizando las carpetas elegidas</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Escaneando: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Escaneando: Escritorio</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Escaneando: Papelera</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> archivos</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(total</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, archivos encontrados </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Durante la recuperación, el dispositivo de destino presentó un error. Vuelva a seleccionar la ruta para los archivos recuperados.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Tiempo transcurrido:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Análisis ampliado</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Resultados de la búsqueda: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Análisis rápido completado, archivos encontrados: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Error de recuperación</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Análisis completado: archivos encontrados </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Análisis interrumpido</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Análisis en pausa</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Organizando carpetas: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">El disco no se lee correctamente. Compruebe que el dispositivo esté bien conectado.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Consejo: el análisis profundo está buscando más archivos para usted</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>Cargando dispositivos...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>título del mensaje</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Este producto no admite ejecutarse en el entorno Wine.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>espacio libre</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Partición oculta</translation>
    </message>
</context>
</TS>
