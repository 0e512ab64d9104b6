<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>atualizar</translation>
    </message>
</context>
<context>
    <name>FileTypeMgr</name>
    <message>
        <source>Office</source>
        <translation>Office</translation>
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
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Raw_Photo</source>
        <translation>Fotos RAW</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivos compactados</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mails</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Bancos de dados</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>No Suffix</source>
        <translation>Sem extensão</translation>
    </message>
</context>
<context>
    <name>MHex</name>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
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
        <translation>&lt;b&gt;Seus discos não podem ser lidos sem direitos de administrador.&lt;/b&gt;&lt;br&gt;O Fennmark apenas lê os discos e nunca os altera, mas o sistema só permite que um administrador os leia. Para procurar arquivos excluídos em um disco, feche o Fennmark, inicie-o novamente e digite a senha de administrador quando solicitado. Em um terminal, você também pode iniciá-lo com:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Enquanto isso, você ainda pode abrir imagens de disco e pesquisar nas pastas listadas abaixo.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation>Sobre o Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation>Fennmark recuperação de arquivos
Versão %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation>Abrir imagem de disco...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation>Abrir imagem de disco</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation>Nenhum disco listado: ler discos requer direitos de administrador</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation>%1 imagens de disco; ler discos requer direitos de administrador</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation>%1 dispositivos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation>Verificação solicitada: %1</translation>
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
        <translation>Texto da mensagem.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>1. Select the files or folders you want to restore</source>
        <translation>1. Selecione os arquivos ou pastas que deseja restaurar</translation>
    </message>
    <message>
        <source>2.Click &quot;Restore Now&quot;</source>
        <translation>2. Clique em &quot;Restaurar agora&quot;</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>Entendi</translation>
    </message>
</context>
<context>
    <name>MRefeshDevicesDlg</name>
    <message>
        <source>refresh disk, waitting</source>
        <translation>Atualizando discos, aguarde</translation>
    </message>
</context>
<context>
    <name>MReturnHomepageDlg</name>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Voltando à página inicial, aguarde...</translation>
    </message>
</context>
<context>
    <name>MScanAnimation</name>
    <message>
        <source>Unknow scanning</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Delete scanning</source>
        <translation>Procurando arquivos excluídos</translation>
    </message>
    <message>
        <source>Deep scanning</source>
        <translation>Verificação profunda</translation>
    </message>
    <message>
        <source>Format scanning</source>
        <translation>Verificando partição formatada</translation>
    </message>
    <message>
        <source>Feature scanning</source>
        <translation>Verificação por assinaturas de arquivo</translation>
    </message>
    <message>
        <source>Delete Partition scanning</source>
        <translation>Verificando partição excluída</translation>
    </message>
    <message>
        <source>File System Change scanning</source>
        <translation>Verificando partição com sistema de arquivos alterado</translation>
    </message>
    <message>
        <source>Lost Partition scanning</source>
        <translation>Verificando partição perdida</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Verificando: </translation>
    </message>
</context>
<context>
    <name>MScanDialog</name>
    <message>
        <source>File Size</source>
        <translation type="vanished">Tamanho do arquivo</translation>
    </message>
    <message>
        <source>File State</source>
        <translation type="vanished">Estado do arquivo</translation>
    </message>
    <message>
        <source>File Tags</source>
        <translation type="vanished">Etiquetas do arquivo</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation type="vanished">Tipo de arquivo</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Data de modificação</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation type="vanished">Uma verificação de disco está em andamento. Fechar o programa fará perder o progresso. Recomendamos continuar a verificação.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation type="vanished">Confirmar fechamento</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation type="vanished">Fechar o programa</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation type="vanished">Continuar verificação</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation type="vanished">Verificação de excluídos</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation type="vanished">Sair do programa? Dados não salvos podem ser perdidos.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Sair</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation type="vanished">Saindo, aguarde...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation type="vanished">Lembrete</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation type="vanished">Verificando a área de trabalho</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation type="vanished">Verificando a lixeira</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation type="vanished">Verificando as pastas escolhidas</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation type="vanished">Verificando: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation type="vanished">Verificando: Área de trabalho</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation type="vanished">Verificando: Lixeira</translation>
    </message>
    <message>
        <source> Files</source>
        <translation type="vanished"> arquivos</translation>
    </message>
    <message>
        <source>(total</source>
        <translation type="vanished">(total</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation type="vanished">, arquivos encontrados </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation type="vanished">Durante a recuperação, ocorreu um erro no dispositivo de destino. Selecione novamente o local dos arquivos recuperados.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation type="vanished">Tempo decorrido:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation type="vanished">Verificação estendida</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation type="vanished">Resultados da pesquisa: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation type="vanished">Verificação rápida concluída, arquivos encontrados: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation type="vanished">Erro de recuperação</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation type="vanished">Verificação concluída: arquivos encontrados </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation type="vanished">Verificação interrompida</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation type="vanished">Verificação pausada</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation type="vanished">Organizando pastas: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation type="vanished">O disco não está sendo lido corretamente. Verifique se o dispositivo está bem conectado.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation type="vanished">Dica: a verificação profunda está procurando mais arquivos para você</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation>Carregando dispositivos...</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>message dialog title</source>
        <translation>título da mensagem</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>This product does not support running in the Wine environment.</source>
        <translation>Este produto não pode ser executado no ambiente Wine.</translation>
    </message>
</context>
<context>
    <name>QuestAndAnswer</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>SdkWrapper</name>
    <message>
        <source>free space</source>
        <translation>espaço livre</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Partição oculta</translation>
    </message>
</context>
</TS>
