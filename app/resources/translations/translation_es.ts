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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Archivos de Office sin guardar</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>La fecha final es anterior a la fecha inicial.</translation>
    </message>
</context>
<context>
    <name>MFilterSize</name>
    <message>
        <source>Less than 1MB</source>
        <translation>Menos de 1 MB</translation>
    </message>
    <message>
        <source>Greater than 1GB</source>
        <translation>Más de 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Los tamaños no pueden ser negativos.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>El tamaño mínimo no es un número entero.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Introduzca el tamaño máximo.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>El tamaño máximo no es un número entero.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>El tamaño máximo debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Elija una unidad.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>El tamaño es demasiado grande.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>El tamaño máximo es menor que el mínimo.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Archivos eliminados</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Archivos existentes</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MFilterWidget</name>
    <message>
        <source>Clear this filter</source>
        <translation>Quitar este filtro</translation>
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
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Preparar la recuperación</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Seleccione dónde guardar sus datos:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Seleccionar la carpeta de destino</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Seleccionado:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>archivos, tamaño total (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Espacio libre en el disco de destino</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>La carpeta seleccionada no tiene espacio suficiente. Seleccione una carpeta de otra partición.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>No se puede guardar en esta ruta. Vuelva a seleccionarla.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Conservar la estructura de carpetas</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Guarde en un almacenamiento externo para no dañar los archivos. Conecte una unidad USB o externa.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Los archivos no se pueden guardar en la partición donde se encuentran. Seleccione otra ubicación.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Seleccione la carpeta donde guardar los archivos</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>Recuperación completada</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Recuperados</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>archivos, tamaño total (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Ver archivos</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Guardado en: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>Recuperar archivos</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Recuperando:</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Recuperados</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>archivos, tamaño total (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, velocidad</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Confirmar cierre</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>La recuperación está en curso. Si cierra el programa se perderán archivos. Se recomienda continuar con la recuperación.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Detener la recuperación</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Continuar la recuperación</translation>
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
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Fecha de modificación</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>Hay un análisis de disco en curso. Si cierra el programa, se perderá el progreso. Le recomendamos continuar con el análisis.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Confirmar cierre</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Continuar el análisis</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Análisis de eliminados</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>¿Salir del programa? Los datos no guardados pueden perderse.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Saliendo, espere...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Analizando el escritorio</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Analizando la papelera</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Analizando las carpetas elegidas</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Escaneando: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Escaneando: Escritorio</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Escaneando: Papelera</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> archivos</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(total</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, archivos encontrados </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Durante la recuperación, el dispositivo de destino presentó un error. Vuelva a seleccionar la ruta para los archivos recuperados.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Tiempo transcurrido:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Análisis ampliado</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Resultados de la búsqueda: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Análisis rápido completado, archivos encontrados: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Error de recuperación</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Análisis completado: archivos encontrados </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Análisis interrumpido</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Análisis en pausa</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Organizando carpetas: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>El disco no se lee correctamente. Compruebe que el dispositivo esté bien conectado.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Consejo: el análisis profundo está buscando más archivos para usted</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Archivos eliminados</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Papelera de reciclaje</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Carpeta desconocida</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Recuperación profunda</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Papelera de reciclaje</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Recuperación de datos</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Volver de la búsqueda</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Ubicación del archivo</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>Un análisis profundo puede encontrar más archivos</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Iniciar análisis profundo</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Seleccionado:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>archivos, total</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Recuperar ahora</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Quitar filtros</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Análisis desconocido</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Análisis profundo</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Análisis de formateo</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Análisis por firmas</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Análisis de particiones eliminadas</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Análisis tras cambio de sistema de archivos</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Análisis de particiones perdidas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Vista previa del elemento</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Vista previa en modo HEX</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Aviso antes de volver</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>El análisis del disco está en curso. Si vuelve a la pantalla principal se perderá el progreso del análisis. Se recomienda continuar con la recuperación.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Volver al inicio</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>El análisis del disco ha terminado. Si vuelve a la pantalla principal se perderá el resultado del análisis. Se recomienda continuar con la recuperación.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Continuar la recuperación</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Volviendo a la página de inicio, espere...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Aviso antes de detener</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>El análisis del disco está en curso. Si lo detiene, no se encontrarán todos los datos perdidos. ¿Seguro que desea detenerlo?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Confirmar detención</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Deteniendo el análisis, espere...</translation>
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
        <translation>Tamaño</translation>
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
        <translation>Ruta</translation>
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
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Archivos eliminados</translation>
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
    <message>
        <source>Risk Warning</source>
        <translation>Advertencia de riesgo</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Volver a seleccionar</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Error de recuperación</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>El disco no se lee correctamente. Compruebe que el dispositivo esté bien conectado.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Durante la recuperación, el dispositivo de destino presentó un error. Vuelva a seleccionar la ruta para los archivos recuperados.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
