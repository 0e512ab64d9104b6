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
    <name>MDirTreeAdapter</name>
    <message>
        <source>Unsaved Office Files</source>
        <translation>Arquivos do Office não salvos</translation>
    </message>
</context>
<context>
    <name>MFilterDate</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Past 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Past 30 days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>The end date is before the start date.</source>
        <translation>A data final é anterior à data inicial.</translation>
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
        <translation>Mais de 1 GB</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Sizes cannot be negative.</source>
        <translation>Os tamanhos não podem ser negativos.</translation>
    </message>
    <message>
        <source>The lower size is not a whole number.</source>
        <translation>O tamanho mínimo não é um número inteiro.</translation>
    </message>
    <message>
        <source>Enter the upper size.</source>
        <translation>Informe o tamanho máximo.</translation>
    </message>
    <message>
        <source>The upper size is not a whole number.</source>
        <translation>O tamanho máximo não é um número inteiro.</translation>
    </message>
    <message>
        <source>The upper size must be greater than 0.</source>
        <translation>O tamanho máximo deve ser maior que 0.</translation>
    </message>
    <message>
        <source>Choose a unit.</source>
        <translation>Escolha uma unidade.</translation>
    </message>
    <message>
        <source>The size is too large.</source>
        <translation>O tamanho é grande demais.</translation>
    </message>
    <message>
        <source>The upper size is below the lower size.</source>
        <translation>O tamanho máximo é menor que o mínimo.</translation>
    </message>
</context>
<context>
    <name>MFilterState</name>
    <message>
        <source>Deleted files</source>
        <translation>Arquivos excluídos</translation>
    </message>
    <message>
        <source>Existing files</source>
        <translation>Arquivos existentes</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>MFilterType</name>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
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
        <translation>Limpar este filtro</translation>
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
    <name>MRecoveryDlg</name>
    <message>
        <source>Prepare to recover files</source>
        <translation>Preparar a recuperação</translation>
    </message>
    <message>
        <source>Please select a destination to save your data:</source>
        <translation>Selecione onde salvar seus dados:</translation>
    </message>
    <message>
        <source>Select the save folder</source>
        <translation>Selecionar a pasta de destino</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Selecionado:</translation>
    </message>
    <message>
        <source>Files,Total size (</source>
        <translation>arquivos, tamanho total (</translation>
    </message>
    <message>
        <source>Target disk remaining space</source>
        <translation>Espaço livre no disco de destino</translation>
    </message>
    <message>
        <source>The selected directory does not have enough space. Please select another partition directory</source>
        <translation>A pasta selecionada não tem espaço suficiente. Selecione uma pasta em outra partição.</translation>
    </message>
    <message>
        <source>The selected path cannot be saved, Please select it again</source>
        <translation>Não é possível salvar neste caminho. Selecione-o novamente.</translation>
    </message>
    <message>
        <source>Restore the directory structure</source>
        <translation>Manter a estrutura de pastas</translation>
    </message>
    <message>
        <source>recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Save to external storage to prevent file damage. Connect USB/external drive.</source>
        <translation>Salve em um armazenamento externo para não danificar os arquivos. Conecte uma unidade USB ou externa.</translation>
    </message>
    <message>
        <source>The file cannot be saved to the partition where the source file resides. Select a new location for saving the file</source>
        <translation>Os arquivos não podem ser salvos na partição em que se encontram. Escolha outro local.</translation>
    </message>
    <message>
        <source>Please select the file saving directory</source>
        <translation>Selecione a pasta onde salvar os arquivos</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>Recovery completed</source>
        <translation>Recuperação concluída</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Recuperados</translation>
    </message>
    <message>
        <source>files, Total size (</source>
        <translation>arquivos, tamanho total (</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Ver arquivos</translation>
    </message>
    <message>
        <source>Save path: </source>
        <translation>Salvo em: </translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>Recover files</source>
        <translation>Recuperar arquivos</translation>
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
        <translation>arquivos, tamanho total (</translation>
    </message>
    <message>
        <source>,Speed</source>
        <translation>, velocidade</translation>
    </message>
    <message>
        <source>Save To:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Confirmar fechamento</translation>
    </message>
    <message>
        <source>Data recovery is currently in progress, Closing the software will result in file loss, It is recommended to continue recovery.</source>
        <translation>A recuperação está em andamento. Fechar o programa fará com que arquivos sejam perdidos. Recomenda-se continuar a recuperação.</translation>
    </message>
    <message>
        <source>Stop recovery</source>
        <translation>Parar a recuperação</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Continuar a recuperação</translation>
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
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation type="vanished">Data de modificação</translation>
    </message>
    <message>
        <source>A disk scan is currently in progress. Closing the software will cause the progress to be lost. It is recommended to continue scanning.</source>
        <translation>Uma verificação de disco está em andamento. Fechar o programa fará perder o progresso. Recomendamos continuar a verificação.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close prompt</source>
        <translation>Confirmar fechamento</translation>
    </message>
    <message>
        <source>Close software</source>
        <translation>Fechar o programa</translation>
    </message>
    <message>
        <source>Continue scanning</source>
        <translation>Continuar verificação</translation>
    </message>
    <message>
        <source>Delete Scan</source>
        <translation>Verificação de excluídos</translation>
    </message>
    <message>
        <source>Exit Program? Unsaved data may be lost.</source>
        <translation>Sair do programa? Dados não salvos podem ser perdidos.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Exiting, please wait...</source>
        <translation>Saindo, aguarde...</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Scanning Desktop</source>
        <translation>Verificando a área de trabalho</translation>
    </message>
    <message>
        <source>Scanning Recycle Bin</source>
        <translation>Verificando a lixeira</translation>
    </message>
    <message>
        <source>Scanning custom folders</source>
        <translation>Verificando as pastas escolhidas</translation>
    </message>
    <message>
        <source>Scanning: </source>
        <translation>Verificando: </translation>
    </message>
    <message>
        <source>Scanning: Desktop</source>
        <translation>Verificando: Área de trabalho</translation>
    </message>
    <message>
        <source>Scanning: Recycle Bin</source>
        <translation>Verificando: Lixeira</translation>
    </message>
    <message>
        <source> Files</source>
        <translation> arquivos</translation>
    </message>
    <message>
        <source>(total</source>
        <translation>(total</translation>
    </message>
    <message>
        <source>, File found </source>
        <translation>, arquivos encontrados </translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Durante a recuperação, ocorreu um erro no dispositivo de destino. Selecione novamente o local dos arquivos recuperados.</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Tempo decorrido:</translation>
    </message>
    <message>
        <source>Extended Scan</source>
        <translation>Verificação estendida</translation>
    </message>
    <message>
        <source>Find results: </source>
        <translation>Resultados da pesquisa: </translation>
    </message>
    <message>
        <source>Quick scan completed, number of files found: </source>
        <translation>Verificação rápida concluída, arquivos encontrados: </translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Erro de recuperação</translation>
    </message>
    <message>
        <source>Scan completed: File found </source>
        <translation>Verificação concluída: arquivos encontrados </translation>
    </message>
    <message>
        <source>Scan interruption alert</source>
        <translation>Verificação interrompida</translation>
    </message>
    <message>
        <source>Scan is paused</source>
        <translation>Verificação pausada</translation>
    </message>
    <message>
        <source>Sorting out directories: </source>
        <translation>Organizando pastas: </translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>O disco não está sendo lido corretamente. Verifique se o dispositivo está bem conectado.</translation>
    </message>
    <message>
        <source>Tip: Deep Scan is working hard to find more files for you</source>
        <translation>Dica: a verificação profunda está procurando mais arquivos para você</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Arquivos excluídos</translation>
    </message>
    <message>
        <source>Recycle</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>UnknownDirectoryName</source>
        <translation>Pasta desconhecida</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation>Recuperação profunda</translation>
    </message>
    <message>
        <source>recyclebin</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>imagem</translation>
    </message>
    <message>
        <source>     Name</source>
        <translation>     Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Create Date</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Fennmark Data Recovery</source>
        <translation>Fennmark Recuperação de dados</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>back from search</source>
        <translation>Voltar da pesquisa</translation>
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
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Local do arquivo</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Change the Time:</source>
        <translation>Modificado em:</translation>
    </message>
    <message>
        <source>Deep scan can find more files</source>
        <translation>A verificação profunda pode encontrar mais arquivos</translation>
    </message>
    <message>
        <source>Start Deep Scan</source>
        <translation>Iniciar verificação profunda</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Chosen:</source>
        <translation>Selecionado:</translation>
    </message>
    <message>
        <source>files, total</source>
        <translation>arquivos, total</translation>
    </message>
    <message>
        <source>Restore Now</source>
        <translation>Recuperar agora</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Limpar filtros</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Unknow Scan</source>
        <translation>Verificação desconhecida</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Verificação profunda</translation>
    </message>
    <message>
        <source>Format Scan</source>
        <translation>Verificação após formatação</translation>
    </message>
    <message>
        <source>Feature Scan</source>
        <translation>Verificação por assinatura</translation>
    </message>
    <message>
        <source>Delete Partition Scan</source>
        <translation>Verificação de partições excluídas</translation>
    </message>
    <message>
        <source>File System Change Scan</source>
        <translation>Verificação após troca de sistema de arquivos</translation>
    </message>
    <message>
        <source>Lost Partition Scan</source>
        <translation>Verificação de partições perdidas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Preview item</source>
        <translation>Visualizar item</translation>
    </message>
    <message>
        <source>Preview item in HEX mode</source>
        <translation>Visualizar item em modo HEX</translation>
    </message>
    <message>
        <source>Return reminder</source>
        <translation>Aviso de retorno</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. Returning to the main interface will cause the scanning progress to be lost. It is recommended to continue recovery.</source>
        <translation>A verificação do disco está em andamento. Voltar à tela inicial fará perder o progresso da verificação. Recomenda-se continuar a recuperação.</translation>
    </message>
    <message>
        <source>Return to home page</source>
        <translation>Voltar à página inicial</translation>
    </message>
    <message>
        <source>The disk scan has been completed. Returning to the main interface will cause the scan progress to be lost. It is recommended to continue the recovery.</source>
        <translation>A verificação do disco foi concluída. Voltar à tela inicial fará perder o resultado da verificação. Recomenda-se continuar a recuperação.</translation>
    </message>
    <message>
        <source>Continue recovery</source>
        <translation>Continuar a recuperação</translation>
    </message>
    <message>
        <source>Returning to the homepage, please wait...</source>
        <translation>Voltando à página inicial, aguarde...</translation>
    </message>
    <message>
        <source>Stop prompt</source>
        <translation>Aviso de interrupção</translation>
    </message>
    <message>
        <source>Disk scanning is currently in progress. After stopping, all lost data will not be found. Are you sure to stop?</source>
        <translation>A verificação do disco está em andamento. Se parar, nem todos os dados perdidos serão encontrados. Deseja mesmo parar?</translation>
    </message>
    <message>
        <source>Confirm stop</source>
        <translation>Confirmar interrupção</translation>
    </message>
    <message>
        <source>Scan is stopping, please wait...</source>
        <translation>Parando a verificação, aguarde...</translation>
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
        <translation>Tamanho</translation>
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
        <translation>Caminho</translation>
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
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Arquivos excluídos</translation>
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
    <message>
        <source>Risk Warning</source>
        <translation>Aviso de risco</translation>
    </message>
    <message>
        <source>Re-select</source>
        <translation>Selecionar novamente</translation>
    </message>
    <message>
        <source>Restore the error message</source>
        <translation>Erro de recuperação</translation>
    </message>
    <message>
        <source>The disk is read incorrectly, please check whether the device connection is normal.</source>
        <translation>O disco não está sendo lido corretamente. Verifique se o dispositivo está bem conectado.</translation>
    </message>
    <message>
        <source>During the recovery process, the target device is abnormal, please select the recovery file path again.</source>
        <translation>Durante a recuperação, ocorreu um erro no dispositivo de destino. Selecione novamente o local dos arquivos recuperados.</translation>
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
