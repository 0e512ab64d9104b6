<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Recuperación de datos</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Software de terceros</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Acuerdo de usuario</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Prueba de fallo del programa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Fallar ahora</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Ubicación de la imagen</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Guardada el</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Imagen de disco</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Imagen de partición</translation>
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
        <translation>Hecho: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, total </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Hecho: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Crear imagen</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Creando la imagen del </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">disco </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">de la partición </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, espere...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Imagen creada</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Error en la imagen</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>La imagen se ha creado</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>No se pudo crear la imagen</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Guardada en: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>La imagen se ha cancelado</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>No guardada: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Creando la imagen del disco %1, espere...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Creando la imagen de la partición %1, espere...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>La imagen se ha creado, pero no se han podido leer partes del disco.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>%1 (%2 bytes) no se han podido leer y se han escrito como ceros.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Imagen creada con partes ilegibles</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Seleccione los tipos de archivo que desea recuperar</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>El reconocimiento de características ha finalizado. Seleccione los formatos de archivo que desea recuperar</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Guarde en una misma carpeta más de 10 archivos del mismo formato pero con contenido distinto</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Seleccione una carpeta...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Analizando archivos...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivos comprimidos</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Seleccione los tipos de archivo que desea recuperar</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Detalles del dispositivo</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Conecte su dispositivo USB o tarjeta SD para empezar la recuperación.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>Leyendo el disco...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>El disco no responde. Su contenido aparecerá aquí en cuanto vuelva a responder; mientras tanto puede cerrar esta ventana.</translation>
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
        <translation>Analizar</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Nombre del dispositivo: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Capacidad: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Analizar todo el disco</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Capacidad:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Etiqueta del disco:</translation>
    </message>
    <message>
        <source>Disk Model:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Disk Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>Crear ahora</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source> Disk</source>
        <translation> disco</translation>
    </message>
    <message>
        <source>USB Device</source>
        <translation>Dispositivo USB</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>no responde</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Arrastre y suelte aquí los archivos o carpetas que desea destruir</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>actualizar</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Compruebe los dispositivos y</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>actualizar</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>No se encontraron particiones perdidas</translation>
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
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Escanee el código de WeChat para contactar con soporte</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Experto técnico</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Service Hours </source>
        <translation>Horario de atención </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(excepto festivos)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Comentarios y sugerencias</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Sus sugerencias para mejorar nuestro producto son bienvenidas.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Datos de contacto</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ, número de teléfono o ID de WeChat, para que podamos contactarle pronto y recuperar sus datos.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Escriba su comentario.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>El comentario puede tener como máximo 200 caracteres.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Introduzca sus datos de contacto.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Gracias por sus comentarios, ¡le contactaremos pronto!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>El ID de QQ se ha copiado al portapapeles</translation>
    </message>
    <message>
        <source>notification</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>FileDestroyDialog</name>
    <message>
        <source>File Shredding</source>
        <translation>Destrucción de archivos</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Destrucción en curso, espere...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FileDestroyListHeader</name>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Acción</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Historial de destrucción</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Archivos/carpetas destruidos</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Borrar historial</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Archivos añadidos</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Archivos de la papelera</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>Actualizar lista</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Elegir otra imagen</translation>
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
        <translation>Nombre del dispositivo: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Capacidad: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>actualizar</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Elegir otra imagen</translation>
    </message>
</context>
<context>
    <name>ImageSourceRow</name>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partición</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Crear ahora</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Idioma del sistema</translation>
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
        <translation>Copia de seguridad del disco</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Seleccione el tamaño de archivo de la copia:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MDeviceView</name>
    <message>
        <source>All sectors</source>
        <translation>Todos los sectores</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Todos los clústeres</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Cadenas de clústeres</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de archivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Sector inicial</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Método de búsqueda</translation>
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
        <translation>Hex</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Clúster</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Texto a buscar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Número de disco</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID del producto</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Revisión del producto</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Tabla de particiones</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID del archivo:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamaño del archivo:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Encabezado intacto</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Encabezado dañado</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Vista previa correcta</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Error en la vista previa</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Estado del archivo:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nombre del dispositivo: </translation>
    </message>
    <message>
        <source>Device Type: </source>
        <translation>Tipo de dispositivo: </translation>
    </message>
    <message>
        <source>disk</source>
        <translation>disco</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>partición</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Tamaño del dispositivo: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Sistema de archivos: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Tamaño de sector: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Tamaño de clúster: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Desplazamiento del dispositivo: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Desplazamiento del primer clúster: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Partición %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Capacidad total</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Bytes por sector</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Bytes por clúster</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Total de sectores</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>No se pudo leer del disco (una zona dañada): estos bytes son desconocidos, no ceros.</translation>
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
    <name>MFileDataAdapter</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>MFileListAdapter</name>
    <message>
        <source>Only the name of this file was found: its contents are gone, so it cannot be previewed or recovered.</source>
        <translation>Solo se encontró el nombre de este archivo: su contenido se ha perdido, por lo que no se puede previsualizar ni recuperar.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleto</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>No se pudo leer del disco dónde está una parte de este archivo: esa parte no se puede recuperar y se guarda como ceros.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>sin verificar</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Este archivo se encontró después de un formateo: la ubicación de sus partes posteriores es una suposición que no se puede comprobar, así que su copia puede contener partes de otros archivos.</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search Other Drives</source>
        <translation>Buscar en otras unidades</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Mostrar discos</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Análisis profundo</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>No se puede buscar por nombre en la papelera</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>No se puede buscar por nombre en esta carpeta</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>Fennmark no puede determinar qué sistema de archivos contiene la papelera del escritorio (%1).</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>Fennmark no puede determinar qué sistema de archivos contiene «%1» (%2).</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>La papelera del escritorio (%1) está en una partición con el sistema de archivos %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>«%1» (%2) está en una partición con el sistema de archivos %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>Fennmark no puede buscar por nombre archivos eliminados en %1.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>Su disco no se puede leer sin permisos de administrador.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>Su disco no está entre los discos que muestra Fennmark.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>Un análisis profundo de su partición %1 busca archivos eliminados por su contenido. Encuentra muchos tipos de archivos, pero no sus nombres ni sus carpetas.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>En la página «Recuperación profunda» puede elegir un disco para buscar por contenido.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>Todavía se puede buscar en las papeleras de las otras unidades (%1).</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>«%1» (%2) está en un recurso compartido de red (%3), no en un disco de este equipo.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>«%1» (%2) se guarda en la memoria del equipo (%3), no en un disco.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>Fennmark no puede saber qué disco contiene «%1» (%2).</translation>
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
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Estos bytes no se pudieron leer del disco (un sector dañado). Su contenido es desconocido: &quot;??&quot; representa cada uno de ellos.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">Vista HEX - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">Los bytes de «%1» tal como están en el disco. Aquí no se cambia nada en el disco.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">No se pueden leer los bytes de «%1»: el archivo ya no se conoce.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Sus discos no se pueden leer sin permisos de administrador.&lt;/b&gt;&lt;br&gt;Fennmark solo lee los discos y nunca los modifica, pero el sistema solo permite leerlos a un administrador. Para buscar archivos eliminados en un disco, cierre Fennmark, vuelva a iniciarlo e introduzca la contraseña de administrador cuando se le pida. Desde un terminal también puede iniciarlo con:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Mientras tanto, puede abrir imágenes de disco y buscar en las carpetas de abajo.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Dispositivos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Carpetas</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">Acerca de</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Acerca de Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark recuperación de archivos
Versión %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Abrir imagen de disco...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Abrir imagen de disco</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">No se muestran discos: leer discos requiere permisos de administrador</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 imágenes de disco; leer discos requiere permisos de administrador</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 dispositivos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Escritorio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Documentos</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Descargas</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Análisis solicitado: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Recuperar archivos eliminados</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Sus discos no se pueden leer sin permisos de administrador.&lt;/b&gt;&lt;br&gt;Fennmark solo lee los discos y nunca los modifica, pero el sistema solo permite leerlos a un administrador. Para buscar archivos eliminados en un disco, cierre Fennmark, vuelva a iniciarlo e introduzca la contraseña de administrador cuando se le pida. Desde un terminal también puede iniciarlo con:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Mientras tanto, puede abrir imágenes de disco y buscar en sus propias carpetas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Sus discos no se pueden leer sin permisos de administrador.&lt;/b&gt;&lt;br&gt;Fennmark solo lee los discos y nunca los modifica, pero el sistema solo permite leerlos a un administrador.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Para buscar archivos eliminados en un disco, cierre Fennmark, vuelva a iniciarlo e introduzca la contraseña de administrador cuando se le pida. Desde un terminal también puede iniciarlo con:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark no pudo pedir la contraseña de administrador: en este escritorio no se ejecuta ningún diálogo de contraseña (agente de autenticación de polkit). Inicie Fennmark desde un terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark no pudo pedir la contraseña de administrador: el servicio polkit no responde. Inicie Fennmark desde un terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>Fennmark no pudo pedir la contraseña de administrador: pkexec (paquete de Debian pkexec) no está instalado. Inicie Fennmark desde un terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>Fennmark no pudo pedir la contraseña de administrador: su regla de polkit no está instalada (volver a instalar Fennmark la instala). Inicie Fennmark desde un terminal:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Mientras tanto, puede abrir imágenes de disco.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>Se está leyendo la lista de discos. Lo que ha elegido se abrirá en cuanto termine.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Disco retirado</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>El disco o la partición que ha elegido ya no está conectado, por lo que no se puede analizar. Vuelva a conectarlo y elíjalo de nuevo.</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>La reproducción necesita un usuario de escritorio distinto de root; aquí está desactivada.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>No se pudo iniciar el reproductor.</translation>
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
        <translation>Contactar con un experto</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Recuperar ahora</translation>
    </message>
    <message>
        <source>I see</source>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>No se sabe si la carpeta está en el disco que se recupera. Elija una carpeta en otro disco.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>archivo, tamaño total (</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>Recuperación incompleta</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>No recuperados: %1 archivos</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 de los archivos elegidos no se escribieron: solo se encontraron sus nombres, su contenido se ha perdido.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>No hay ningún usuario de escritorio conectado, así que la carpeta no se puede abrir desde aquí. Los archivos están en la ruta de guardado indicada arriba.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>No se pudo abrir la carpeta. Los archivos están en la ruta de guardado indicada arriba.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Nada que recuperar</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Archivos sin terminar de una recuperación anterior interrumpida eliminados de la carpeta de destino: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>No leídos por completo: %1 archivos</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Algunas partes de estos archivos no se pudieron leer del disco. Todo lo demás se guardó, en archivos marcados como incompletos:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: no se pudieron leer %2 de %3</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: no se pudo leer dónde están sus datos más allá de los primeros %2; los %3 restantes se guardan como ceros</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Sin verificar: %1 archivos</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Tras un formateo, el disco ya no registra dónde están las partes posteriores de estos archivos. Se guardaron como si cada uno estuviera en una sola pieza, lo que puede ser incorrecto: compruébelos antes de confiar en ellos. Están marcados como sin verificar:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>El contenido no coincide con el tipo de archivo: %1 archivos</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Estos archivos se guardaron, pero no empiezan como los archivos de su tipo: pueden estar vacíos o contener otros datos:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>archivo, tamaño total (</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (incompleto)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (sin verificar)</translation>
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
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>El análisis está terminando el paso en curso. En un disco grande o lento puede tardar un poco.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>El disco ha dejado de responder, así que el análisis no puede terminar hasta que vuelva a responder.</translation>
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
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Estado del archivo</translation>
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
        <translation>Fecha de modificación</translation>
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
        <translation type="vanished">Seleccionado:</translation>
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
        <translation type="vanished">Cerrar</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>Análisis detenido: archivos encontrados </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Ocultar la vista previa</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Mostrar la vista previa</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Seleccionado (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Haga clic en un archivo para ver aquí su vista previa.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>El disco dejó de responder, así que el análisis terminó. Se muestran los archivos encontrados hasta ahora. Revise la conexión del disco antes de volver a analizarlo.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>El disco no responde</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Este disco no respondió al leerlo. Un análisis podría no encontrar nada y detenerse cuando el disco deje de responder. Revise su conexión o analícelo de todos modos.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Analizar de todos modos</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Abandonar el análisis y salir</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Abandonar el análisis y volver al inicio</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>No se pudo leer el disco</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>No se pudo leer una parte del disco: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Todas las lecturas fallaron. Compruebe cómo está conectado; si la conexión está bien, el disco puede estar fallando.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Los archivos guardados allí pueden estar incompletos. Recupere pronto los archivos que necesita en otro disco: un disco que falla puede empeorar.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Análisis interrumpido: archivos encontrados </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>El disco se desconectó durante el análisis, así que no se analizó hasta el final.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Análisis terminado con errores de lectura: archivos encontrados </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>No se pudo leer ninguna parte del disco.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>No se pudieron leer %1 del disco. Los archivos guardados allí pueden estar incompletos.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Abandonar el análisis y conservar los archivos</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>El último análisis sigue esperando un disco que dejó de responder, así que aún no se puede iniciar otro. Podrá iniciarse en cuanto ese disco vuelva a responder o se desconecte.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Disco %1, espacio libre</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Papelera de reciclaje</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Tamaño</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Ruta</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Escritorio</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Archivos eliminados</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>ocupado (un programa en ejecución lo está usando)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>no queda espacio en el volumen</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>el volumen es de solo lectura</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>error de E/S en el dispositivo</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>no permitido (está protegido contra cambios)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>la carpeta aún contiene lo que no se pudo destruir</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>error (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>se movió o se reemplazó mientras se destruía</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">tiene otros vínculos físicos: solo se eliminó este nombre, los datos permanecen bajo los demás</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>se eliminó antes de sobrescribirse por completo</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>el elemento, o una carpeta de su ruta, cambió después de agregarse</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Rechazado, no se modificó nada: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>No encontrado: se movió o eliminó después de agregarse; no se destruyó nada</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>es un punto de montaje</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>su ubicación no se registró al agregarlo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Cancelado: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>No destruido, sigue en su lugar: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>se dejó intacto un punto de montaje que contiene</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>No se destruyó por completo: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(y %n más)</numerusform>
            <numerusform>(y %n más)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Cancelado: una parte sigue existiendo</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Cancelado: se eliminó un archivo antes de sobrescribirlo por completo</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>el nombre pertenece ahora a otro archivo</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>sus datos no se sobrescribieron porque otros nombres (vínculos físicos) los comparten, y no se pudo eliminar este nombre: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>sus datos no se sobrescribieron porque otros nombres (vínculos físicos) los comparten; se eliminó este nombre</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>creció mientras se destruía</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>No destruido: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>su sistema de archivos no indica dónde están sus datos, por lo que no se pudo sobrescribir nada</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Solo se eliminó este nombre: sus datos no se sobrescribieron porque otros nombres (enlaces duros) los comparten</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Cargando dispositivos...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Recuperación de datos</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Cargando, espere...</translation>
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
        <translation>Comprobar conexiones</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Si no se reconoce el dispositivo de almacenamiento externo, cambie de lector de tarjetas o de puerto USB e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;El disco no aparece. Puede que el dispositivo esté dañado o que el sistema no pueda leerlo. Puede consultar &lt;span style=&quot; color:#20b7f8;&quot;&gt;la administración de discos&lt;/span&gt; o &lt;span style=&quot; color:#20b7f8;&quot;&gt;contactar con soporte técnico&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Al recuperar datos de una cámara</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Apague primero la cámara, saque la tarjeta SD, insértela en un lector de tarjetas e intente recuperar los datos.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Si no se reconoce el dispositivo USB</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Conecte el dispositivo USB a un puerto trasero del ordenador e intente recuperar los datos.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Language_ML</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Administración de discos</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Sitio web oficial</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Recuperación de datos</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Recuperación con análisis rápido</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Recuperación de USB/tarjeta de memoria</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Recuperación tras vaciar la papelera</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Recuperación tras formatear</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Recuperación profunda</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Recuperación de formatos personalizados</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Crear imagen de disco</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Recuperar desde una imagen</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Ver datos HEX</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Destrucción de archivos</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Modo escenarios</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Modo escenarios</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Diálogo</translation>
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
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>Desconocido</translation>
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
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Papelera de reciclaje</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Ruta personalizada</translation>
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
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>No se puede destruir un dispositivo, una tubería ni un socket</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>No se puede eliminar el directorio raíz</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>No se puede eliminar un directorio esencial del sistema (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>No se puede eliminar el directorio que contiene los directorios de todos los usuarios</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>No se puede eliminar el directorio del usuario</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>No se puede eliminar el directorio protegido del sistema ($Recycle.Bin)</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>No se puede eliminar el directorio protegido del sistema (System Volume Information)</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>No se puede eliminar el directorio del escritorio del usuario actual</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>No se puede eliminar el directorio del programa en ejecución</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>No se puede eliminar un directorio que contiene este programa</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>La ruta cambió mientras se comprobaba</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>No se puede destruir un punto de montaje</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Archivo anterior</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Archivo siguiente</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Seleccionado:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>archivos, en total</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Antes de la reparación</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Archivo dañado, no se puede previsualizar</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Reparando</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Subir para reparar</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>recupérelo</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> para verlo.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>Puede que el archivo se haya vaciado o sobrescrito. Los datos están dañados. No es posible la vista previa ni la recuperación.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Error en la vista previa</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Este formato de archivo no tiene vista previa. Para verlo, </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> en su equipo.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Los archivos cifrados no tienen vista previa. Para verlo, </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> en su equipo.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>El archivo es demasiado grande para la vista previa.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>El archivo supera</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. No hay vista previa; </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Después de reparar</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>No hay vista previa para archivos cifrados</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Error al cargar o formato no compatible</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>Se está reparando el archivo.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>El archivo está dañado y la reparación ha fallado.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Reparación completada. Puede que se haya perdido parte del formato o del contenido. Compruébelo tras la recuperación.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>La reparación ha fallado. Suba el archivo para repararlo en línea.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Analizando y reconstruyendo en línea la estructura y los datos del archivo. Espere a que termine la reparación...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>El documento se está reparando en línea</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Detener reparación</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Continuar reparación</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>La reparación en la nube usa carga y descarga cifradas y no guarda archivos, así que no hay que preocuparse por la privacidad.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>La vista previa tardó demasiado. Podrá ver el archivo después de recuperarlo.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>Las vistas previas están desactivadas: no hay un usuario de escritorio con el que generarlas ni una cuenta de vista previa.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>Las vistas previas están desactivadas: no se pudo iniciar el programa de vista previa.</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>Fennmark ya se está ejecutando, pero ahora mismo no responde. Puede que esté ocupado con un disco que responde lentamente. ¿Desea esperar o salir y volver a intentarlo más tarde?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Esperar</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;No guarde datos en esta partición&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Si sigue guardando aquí, los datos de los archivos pueden &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;sobrescribirse, perderse para siempre o dañarse&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Le recomendamos conectar un dispositivo de almacenamiento externo (como una memoria USB o un disco duro externo) y elegir otra ubicación para guardar.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark no puede saber si esta carpeta está en el disco que se está recuperando&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Si lo está, guardar ahí &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;sobrescribiría los archivos que quiere recuperar&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Conecte un dispositivo de almacenamiento externo (como una memoria USB o un disco duro externo) y elija una carpeta en él.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>Fennmark ya está abierto con derechos de administrador. Por su seguridad, no acepta archivos para destruir que le envíen otros programas. Su ventana está ahora en primer plano: elija allí los archivos que desea destruir.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>La búsqueda que se está ejecutando aquí se detiene.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Los archivos encontrados aquí dejarán de mostrarse: para recuperar algunos primero, conserve esta ventana.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>Lo que esta ventana está haciendo ahora se detiene.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark con derechos de administrador</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>Fennmark se ha abierto de nuevo con derechos de administrador para poder leer sus discos. Ocupa el lugar de esta ventana.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Conservar esta ventana</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>Fennmark no analizó «%1»: el programa que lo pidió se ejecuta con una cuenta que no puede leer esa carpeta.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>Fennmark no analizó «%1»: la carpeta no respondió. Puede que su disco o recurso compartido de red no responda.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>Fennmark no analizó «%1» para el programa que lo pidió: corresponde a una unidad entera. Para analizar una unidad, elíjala aquí en la ventana de Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>Fennmark no analizó «%1»: está ocupado. Inténtelo de nuevo cuando termine el trabajo de esta ventana.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>Fennmark no encontró ninguna unidad sin sistema de archivos (RAW) que analizar. Elija un disco aquí en la ventana de Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>Fennmark no puede analizar «%1»: esa carpeta no existe.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>Los archivos recuperados se escribieron en &quot;%1&quot;, pero esa carpeta se desconectó durante la recuperación (su unidad se desmontó o se retiró), por lo que ahora no se puede acceder a ellos allí. Vuelva a conectar la unidad y busque en esa carpeta, o recupere los archivos de nuevo en otra carpeta.</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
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
    <message>
        <source>not responding</source>
        <translation>no responde</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 no existe o no se puede acceder a él</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 es una carpeta, no una imagen de disco</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 es una tubería (pipe), no una imagen de disco</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 es un socket, no una imagen de disco</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 es un dispositivo, no una imagen de disco</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 ocupa menos de un sector, demasiado poco para ser una imagen de disco</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 no es un archivo de imagen de disco</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">No se puede eliminar el directorio raíz</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">No se puede eliminar un directorio esencial del sistema (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">No se puede eliminar el directorio del usuario</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">No se puede eliminar el directorio del programa en ejecución</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">No se puede eliminar un directorio que contiene este programa</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Análisis rápido</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">Memorias USB y tarjetas</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Papelera de reciclaje</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Partición formateada</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Recuperación profunda</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Tipos de archivo propios</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Crear imagen de disco</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Recuperar desde imagen de disco</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Visor de disco</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Destrucción de archivos</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Herramientas avanzadas</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Volver a la recuperación</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Elija dónde se perdieron los archivos y analice ese lugar</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Elija la memoria USB o la tarjeta que desea analizar</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Recuperar archivos vaciados de la papelera</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Recuperar archivos de una partición formateada</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Examinar un disco entero sector a sector</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Encontrar archivos de sus propios tipos</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Guardar un disco en un archivo de imagen</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Recuperar archivos de una imagen de disco</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Ver los sectores de un disco</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Destruir archivos para que no se puedan recuperar</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Esta herramienta llegará en una versión posterior del programa.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Analizar todo el disco</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Escritorio</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Analizar</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Papelera de reciclaje</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>La imagen no se puede guardar en el disco que copia.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>La imagen no se puede guardar en la partición que copia.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>No hay suficiente espacio libre</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 admite archivos de 4 GB como máximo. Elija otro lugar o una unidad NTFS.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Una imagen solo se puede guardar como archivo en una carpeta de un disco.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Ya existe un archivo con este nombre. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Seleccione la partición o el disco que desea copiar en una imagen</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Lista de particiones</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Lista de discos</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>El dispositivo no tiene ningún medio. Conéctelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Seleccione dónde guardar el archivo de imagen del disco.</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Particiones locales</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Seleccione una carpeta de muestra para extraer sus características y recuperar</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Formatos predeterminados</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Formatos personalizados</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Si no encuentra el formato de archivo que necesita, use un formato de archivo personalizado</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Seleccione la carpeta de muestra</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Seleccione los tipos de archivo que desea recuperar</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Seleccione el disco o la partición de los archivos perdidos para el análisis profundo</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Los discos dinámicos no admiten la recuperación profunda. Cambie a </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Análisis rápido</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> y seleccione una partición para recuperar.</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Lista de discos</translation>
    </message>
</context>
<context>
    <name>TabPageDestroyFile</name>
    <message>
        <source>Add files or folders for shredding</source>
        <translation>Añada archivos o carpetas para destruir</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Nota: los archivos destruidos no se pueden recuperar. Actúe con precaución.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Destruir ahora</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Historial de destrucción</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Añadir archivos o carpetas para destruir</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>No se pueden destruir archivos ni carpetas del sistema; podría provocar un funcionamiento anómalo del sistema.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Destrucción de archivos</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>Los archivos o carpetas seleccionados se eliminarán por completo y no se podrán recuperar. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Elementos seleccionados para destruir: {0}; destruidos correctamente: {1}; con error: {2}. Cierre el programa que los está usando o reinicie el equipo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>Elementos seleccionados para destruir: 0; destruidos correctamente: 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>Elementos seleccionados para destruir: {0}; destruidos correctamente: {1}; no destruidos: {2}.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Elementos seleccionados para destruir: {0}; destruidos correctamente: {1}; con error: {2}; no destruidos: {3}. Cierre el programa que los está usando o reinicie el equipo e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Seleccione una partición o disco para ver sus datos HEX</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Lista de particiones</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Ver datos</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Lista de discos</translation>
    </message>
</context>
<context>
    <name>TabPageFormat</name>
    <message>
        <source>Select misformatted partition for scan &amp; recovery</source>
        <translation>Seleccione la partición formateada por error para analizar y recuperar</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partición de disco local</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>Partición USB</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Ubicación concreta</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partición de disco local</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Seleccione la ubicación de los archivos perdidos para analizar y recuperar</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Imágenes de disco guardadas</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Seleccione una imagen de disco guardada para analizar y recuperar</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Abrir archivo de imagen</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Esta imagen ya está cargada.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>No es una imagen de disco legible.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Ubicación concreta</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Papelera de reciclaje</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Seleccione dónde estaban los archivos antes de ir a la papelera para analizar y recuperar</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partición de disco local</translation>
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
        <translation>Seleccione el disco o la partición de los archivos perdidos para analizar y recuperar</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Dispositivo externo</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>No se encontró ningún dispositivo USB.</translation>
    </message>
</context>
</TS>
