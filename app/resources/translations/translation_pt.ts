<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Recuperação de dados</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>thirdparty software statement</source>
        <translation>Software de terceiros</translation>
    </message>
    <message>
        <source>privacy contract</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>user contract</source>
        <translation>Contrato de usuário</translation>
    </message>
    <message>
        <source>Program crash testing</source>
        <translation>Teste de falha do programa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Crash Immediately</source>
        <translation>Falhar agora</translation>
    </message>
</context>
<context>
    <name>BackupListItem</name>
    <message>
        <source>Device name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>backup mode</source>
        <translation>Tipo de imagem</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>Local da imagem</translation>
    </message>
    <message>
        <source>Saving date</source>
        <translation>Salva em</translation>
    </message>
    <message>
        <source>Size of the backup</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>disk backup</source>
        <translation>Imagem de disco</translation>
    </message>
    <message>
        <source>partition backup</source>
        <translation>Imagem de partição</translation>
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
        <translation>Concluído: </translation>
    </message>
    <message>
        <source>, total size</source>
        <translation>, total </translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>0 KB/S</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>save to:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>scan</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>finished:</source>
        <translation>Concluído: </translation>
    </message>
    <message>
        <source>create backup</source>
        <translation>Criar imagem</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>creating</source>
        <translation type="vanished">Criando a imagem do </translation>
    </message>
    <message>
        <source>disk</source>
        <translation type="vanished">disco </translation>
    </message>
    <message>
        <source>partition</source>
        <translation type="vanished">da partição </translation>
    </message>
    <message>
        <source>&apos;s mirror, please wait...</source>
        <translation type="vanished">, aguarde...</translation>
    </message>
    <message>
        <source>backup succ</source>
        <translation>Imagem criada</translation>
    </message>
    <message>
        <source>backup fail</source>
        <translation>Falha na imagem</translation>
    </message>
    <message>
        <source>create backup succ</source>
        <translation>A imagem foi criada</translation>
    </message>
    <message>
        <source>create backup fail</source>
        <translation>Não foi possível criar a imagem</translation>
    </message>
    <message>
        <source>saved path:</source>
        <translation>Salva em: </translation>
    </message>
    <message>
        <source>backup was canceled</source>
        <translation>A imagem foi cancelada</translation>
    </message>
    <message>
        <source>error code</source>
        <translation>Código de erro</translation>
    </message>
    <message>
        <source>unknow error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Not saved:</source>
        <translation>Não salva: </translation>
    </message>
    <message>
        <source>Creating an image of the disk %1, please wait...</source>
        <translation>Criando a imagem do disco %1, aguarde...</translation>
    </message>
    <message>
        <source>Creating an image of the partition %1, please wait...</source>
        <translation>Criando a imagem da partição %1, aguarde...</translation>
    </message>
    <message>
        <source>The image was created, but parts of the disk could not be read.</source>
        <translation>A imagem foi criada, mas não foi possível ler partes do disco.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes) could not be read and were written as zeros.</source>
        <translation>Não foi possível ler %1 (%2 bytes), que foram gravados como zeros.</translation>
    </message>
    <message>
        <source>Image created with unreadable parts</source>
        <translation>Imagem criada com partes ilegíveis</translation>
    </message>
</context>
<context>
    <name>CustomRecoCustomFmt</name>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Select the file type that needs to be recovered</source>
        <translation>Selecione os tipos de arquivo a recuperar</translation>
    </message>
    <message>
        <source>Feature recognition has been completed. Please select the file format that needs to be recovered</source>
        <translation>O reconhecimento de características foi concluído. Selecione os formatos de arquivo a recuperar</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Need to save more than 10 files with the same format but different contents to the same folder</source>
        <translation>Salve mais de 10 arquivos do mesmo formato, mas com conteúdos diferentes, na mesma pasta</translation>
    </message>
    <message>
        <source>Please select a folder...</source>
        <translation>Selecione uma pasta...</translation>
    </message>
    <message>
        <source>select folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>parse files...</source>
        <translation>Analisando arquivos...</translation>
    </message>
</context>
<context>
    <name>CustomRecoDefaultFmt</name>
    <message>
        <source>Image</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Músicas</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivos compactados</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Select the type of file that needs to be restored</source>
        <translation>Selecione os tipos de arquivo a recuperar</translation>
    </message>
</context>
<context>
    <name>DetailWidget</name>
    <message>
        <source>Device Details</source>
        <translation>Detalhes do dispositivo</translation>
    </message>
    <message>
        <source>Please connect your USB device or SD card to begin the recovery process.</source>
        <translation>Conecte seu dispositivo USB ou cartão SD para começar a recuperação.</translation>
    </message>
</context>
<context>
    <name>DeviceWait</name>
    <message>
        <source>Reading the disk...</source>
        <translation>A ler o disco...</translation>
    </message>
    <message>
        <source>The disk does not answer. What it holds shows here as soon as it answers again; you can close this window meanwhile.</source>
        <translation>O disco não responde. O seu conteúdo aparecerá aqui assim que voltar a responder; entretanto, pode fechar esta janela.</translation>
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
        <translation>Verificar</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar</name>
    <message>
        <source>Device name: </source>
        <translation>Nome do dispositivo: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Capacidade: </translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation>Verificar o disco inteiro</translation>
    </message>
</context>
<context>
    <name>DiskItemHorizBar2</name>
    <message>
        <source>Device Capacity:</source>
        <translation>Capacidade:</translation>
    </message>
    <message>
        <source>Disk Label:</source>
        <translation>Rótulo do disco:</translation>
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
        <translation>Criar agora</translation>
    </message>
</context>
<context>
    <name>DiskWithPartition</name>
    <message>
        <source>unknow</source>
        <translation>Desconhecido</translation>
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
        <translation>não responde</translation>
    </message>
</context>
<context>
    <name>DropAreaForFileDestroy</name>
    <message>
        <source>Drag and drop the files or folders that need shredding</source>
        <translation>Arraste e solte aqui os arquivos ou pastas que deseja destruir</translation>
    </message>
</context>
<context>
    <name>EmptyPagePlaceholder</name>
    <message>
        <source>refresh</source>
        <translation>atualizar</translation>
    </message>
</context>
<context>
    <name>EmptyTabPage</name>
    <message>
        <source>please check devices, and</source>
        <translation>Verifique os dispositivos e</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>atualizar</translation>
    </message>
    <message>
        <source>No lost partitions were identified</source>
        <translation>Nenhuma partição perdida foi encontrada</translation>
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
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Wechat scan the code to contact sppport</source>
        <translation>Leia o código do WeChat para falar com o suporte</translation>
    </message>
    <message>
        <source>Technical expert</source>
        <translation>Especialista técnico</translation>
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
        <translation>Horário de atendimento </translation>
    </message>
    <message>
        <source>(Excluding public holidays)</source>
        <translation>(exceto feriados)</translation>
    </message>
    <message>
        <source>Feedback and suggestions</source>
        <translation>Comentários e sugestões</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Welcome to suggest improvements for our product features.</source>
        <translation>Sugestões para melhorar nosso produto são bem-vindas.</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Informações de contato</translation>
    </message>
    <message>
        <source>QQ</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>微信</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>QQ, phone number, or WeChat ID, so we can promptly contact you to restore your data.</source>
        <translation>QQ, telefone ou ID do WeChat, para que possamos contatá-lo rapidamente e recuperar seus dados.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>feedback message is empty</source>
        <translation>Escreva seu comentário.</translation>
    </message>
    <message>
        <source>Feedback messages are too long, with a maximum of 200 characters allowed</source>
        <translation>O comentário pode ter no máximo 200 caracteres.</translation>
    </message>
    <message>
        <source>Contact Information is empty</source>
        <translation>Informe seus dados de contato.</translation>
    </message>
    <message>
        <source>Thank you for your feedback, we will contact you in time!</source>
        <translation>Obrigado pelo comentário, entraremos em contato em breve!</translation>
    </message>
    <message>
        <source>QQ ID has been copied to clipboard</source>
        <translation>O ID do QQ foi copiado para a área de transferência</translation>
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
        <translation>Destruição de arquivos</translation>
    </message>
    <message>
        <source>Shredding in progress, please wait...</source>
        <translation>Destruição em andamento, aguarde...</translation>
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
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Modificado em</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Ação</translation>
    </message>
</context>
<context>
    <name>FileDestroyListItem</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>FileDestroyRecordDialog</name>
    <message>
        <source>Shred History</source>
        <translation>Histórico de destruição</translation>
    </message>
    <message>
        <source>Operation Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Shredded Files/Folders</source>
        <translation>Arquivos/pastas destruídos</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Limpar histórico</translation>
    </message>
</context>
<context>
    <name>FileListAdapter</name>
    <message>
        <source>My Added Files</source>
        <translation>Arquivos adicionados</translation>
    </message>
    <message>
        <source>Recycle Bin Files</source>
        <translation>Arquivos da Lixeira</translation>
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
    <name>GroupNormalDiskList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>refresh device list</source>
        <translation>Atualizar lista</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Escolher outra imagem</translation>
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
        <translation>Nome do dispositivo: </translation>
    </message>
    <message>
        <source>Device capacity: </source>
        <translation>Capacidade: </translation>
    </message>
</context>
<context>
    <name>ImageGroup</name>
    <message>
        <source>refresh</source>
        <translation>atualizar</translation>
    </message>
    <message>
        <source>select other backup mirror</source>
        <translation>Escolher outra imagem</translation>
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
        <translation>Partição</translation>
    </message>
    <message>
        <source>create now</source>
        <translation>Criar agora</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Follow System</source>
        <translation>Idioma do sistema</translation>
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
        <translation>Fazer backup do disco</translation>
    </message>
    <message>
        <source>Please select the file size for the backup:</source>
        <translation>Selecione o tamanho dos arquivos do backup:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>Todos os setores</translation>
    </message>
    <message>
        <source>All clusters</source>
        <translation>Todos os clusters</translation>
    </message>
    <message>
        <source>Cluster chains</source>
        <translation>Cadeias de clusters</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Sistema de arquivos</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Start Sector</source>
        <translation>Setor inicial</translation>
    </message>
    <message>
        <source>Search method</source>
        <translation>Método de pesquisa</translation>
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
        <translation>Setor</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Find text</source>
        <translation>Texto a localizar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Find Now</source>
        <translation>Localizar agora</translation>
    </message>
    <message>
        <source>Disk Number</source>
        <translation>Número do disco</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID do produto</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Product Revision</source>
        <translation>Revisão do produto</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Barramento</translation>
    </message>
    <message>
        <source>Partition Table</source>
        <translation>Tabela de partições</translation>
    </message>
    <message>
        <source>File ID:</source>
        <translation>ID do arquivo:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamanho do arquivo:</translation>
    </message>
    <message>
        <source>header Normal</source>
        <translation>Cabeçalho íntegro</translation>
    </message>
    <message>
        <source>header Corruption</source>
        <translation>Cabeçalho danificado</translation>
    </message>
    <message>
        <source>Preview successful</source>
        <translation>Visualização bem-sucedida</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Falha na visualização</translation>
    </message>
    <message>
        <source>File State:</source>
        <translation>Estado do arquivo:</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nome do dispositivo: </translation>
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
        <translation>partição</translation>
    </message>
    <message>
        <source>Device Size: </source>
        <translation>Tamanho do dispositivo: </translation>
    </message>
    <message>
        <source>File System: </source>
        <translation>Sistema de arquivos: </translation>
    </message>
    <message>
        <source>Sector Size: </source>
        <translation>Tamanho do setor: </translation>
    </message>
    <message>
        <source>Cluster Size: </source>
        <translation>Tamanho do cluster: </translation>
    </message>
    <message>
        <source>Device Offset: </source>
        <translation>Deslocamento do dispositivo: </translation>
    </message>
    <message>
        <source>First Cluster Offset: </source>
        <translation>Deslocamento do primeiro cluster: </translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>Partition %1</source>
        <translation>Partição %1</translation>
    </message>
    <message>
        <source>Property name</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Total Capacity</source>
        <translation>Capacidade total</translation>
    </message>
    <message>
        <source>Bytes per sector</source>
        <translation>Bytes por setor</translation>
    </message>
    <message>
        <source>Bytes per cluster</source>
        <translation>Bytes por cluster</translation>
    </message>
    <message>
        <source>Total sectors</source>
        <translation>Total de setores</translation>
    </message>
    <message>
        <source>Could not be read from the disk (a damaged spot): these bytes are unknown, not zeros.</source>
        <translation>Não foi possível ler do disco (um ponto danificado): estes bytes são desconhecidos, não são zeros.</translation>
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
        <translation>Só foi encontrado o nome deste ficheiro: o conteúdo perdeu-se, por isso não pode ser pré-visualizado nem recuperado.</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>incompleto</translation>
    </message>
    <message>
        <source>Where part of this file lies could not be read from the disk: that part cannot be recovered, and is saved as zeros.</source>
        <translation>Não foi possível ler do disco onde está uma parte deste arquivo: essa parte não pode ser recuperada e é salva como zeros.</translation>
    </message>
    <message>
        <source>unverified</source>
        <translation>não verificado</translation>
    </message>
    <message>
        <source>This file was found after a format: where its later parts lie is a guess that cannot be checked, so its copy may hold parts of other files.</source>
        <translation>Este arquivo foi encontrado após uma formatação: a localização das suas partes seguintes é uma suposição que não pode ser verificada, por isso a cópia pode conter partes de outros arquivos.</translation>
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
    <name>MFindHex</name>
    <message>
        <source>Searching</source>
        <translation>Pesquisando</translation>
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
        <translation>Pesquisar outras unidades</translation>
    </message>
    <message>
        <source>Show Disks</source>
        <translation>Mostrar discos</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Verificação profunda</translation>
    </message>
    <message>
        <source>The trash cannot be searched by name</source>
        <translation>A lixeira não pode ser pesquisada por nome</translation>
    </message>
    <message>
        <source>This folder cannot be searched by name</source>
        <translation>Esta pasta não pode ser pesquisada por nome</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds the desktop&apos;s trash (%1).</source>
        <translation>O Fennmark não consegue determinar qual sistema de arquivos contém a lixeira da área de trabalho (%1).</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which file system holds “%1” (%2).</source>
        <translation>O Fennmark não consegue determinar qual sistema de arquivos contém “%1” (%2).</translation>
    </message>
    <message>
        <source>The desktop&apos;s trash (%1) is on a partition with the %2 file system.</source>
        <translation>A lixeira da área de trabalho (%1) está em uma partição com o sistema de arquivos %2.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a partition with the %3 file system.</source>
        <translation>“%1” (%2) está em uma partição com o sistema de arquivos %3.</translation>
    </message>
    <message>
        <source>Fennmark cannot search %1 for deleted files by name.</source>
        <translation>O Fennmark não pode pesquisar arquivos excluídos por nome em %1.</translation>
    </message>
    <message>
        <source>Its disk cannot be read without administrator rights.</source>
        <translation>O disco não pode ser lido sem direitos de administrador.</translation>
    </message>
    <message>
        <source>Its disk is not among the disks Fennmark lists.</source>
        <translation>O disco não está entre os discos que o Fennmark lista.</translation>
    </message>
    <message>
        <source>A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds of files, but not their names or folders.</source>
        <translation>Uma verificação profunda da partição %1 procura arquivos excluídos pelo conteúdo. Ela encontra muitos tipos de arquivo, mas não seus nomes nem suas pastas.</translation>
    </message>
    <message>
        <source>On the Deep Recovery page you can choose a disk to search by contents.</source>
        <translation>Na página “Recuperação profunda” você pode escolher um disco para pesquisar pelo conteúdo.</translation>
    </message>
    <message>
        <source>The Recycle Bins on the other drives (%1) can still be searched.</source>
        <translation>As lixeiras das outras unidades (%1) ainda podem ser pesquisadas.</translation>
    </message>
    <message>
        <source>“%1” (%2) is on a network share (%3), not on a disk of this computer.</source>
        <translation>“%1” (%2) está num compartilhamento de rede (%3), não num disco deste computador.</translation>
    </message>
    <message>
        <source>“%1” (%2) is kept in the computer&apos;s memory (%3), not on a disk.</source>
        <translation>“%1” (%2) é mantido na memória do computador (%3), não num disco.</translation>
    </message>
    <message>
        <source>Fennmark cannot tell which disk holds “%1” (%2).</source>
        <translation>O Fennmark não consegue determinar qual disco contém “%1” (%2).</translation>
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
    <message>
        <source>These bytes could not be read from the disk (a damaged sector). What they hold is unknown: &quot;??&quot; stands in for each of them.</source>
        <translation>Estes bytes não puderam ser lidos do disco (um setor danificado). O seu conteúdo é desconhecido: &quot;??&quot; representa cada um deles.</translation>
    </message>
</context>
<context>
    <name>MHexFileWindow</name>
    <message>
        <source>HEX view - %1</source>
        <translation type="vanished">Visualização HEX - %1</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; as found on the disk. Nothing here is changed on the disk.</source>
        <translation type="vanished">Os bytes de &quot;%1&quot; como estão no disco. Nada é alterado no disco.</translation>
    </message>
    <message>
        <source>The bytes of &quot;%1&quot; cannot be read: the file is no longer known.</source>
        <translation type="vanished">Não é possível ler os bytes de &quot;%1&quot;: o arquivo não é mais conhecido.</translation>
    </message>
</context>
<context>
    <name>MMainDialog</name>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search the folders listed below.</source>
        <translation type="vanished">&lt;b&gt;Seus discos não podem ser lidos sem direitos de administrador.&lt;/b&gt;&lt;br&gt;O Fennmark apenas lê os discos e nunca os altera, mas o sistema só permite que um administrador os leia. Para procurar arquivos excluídos em um disco, feche o Fennmark, inicie-o novamente e digite a senha de administrador quando solicitado. Em um terminal, você também pode iniciá-lo com:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Enquanto isso, você ainda pode abrir imagens de disco e pesquisar nas pastas listadas abaixo.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="vanished">Dispositivos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="vanished">Pastas</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="vanished">Sobre</translation>
    </message>
    <message>
        <source>About Fennmark</source>
        <translation type="vanished">Sobre o Fennmark</translation>
    </message>
    <message>
        <source>Fennmark file recovery
Version %1</source>
        <translation type="vanished">Fennmark recuperação de arquivos
Versão %1</translation>
    </message>
    <message>
        <source>Open disk image...</source>
        <translation type="vanished">Abrir imagem de disco...</translation>
    </message>
    <message>
        <source>Open disk image</source>
        <translation type="vanished">Abrir imagem de disco</translation>
    </message>
    <message>
        <source>No disks listed: reading disks needs administrator rights</source>
        <translation type="vanished">Nenhum disco listado: ler discos requer direitos de administrador</translation>
    </message>
    <message>
        <source>%1 disk images; reading disks needs administrator rights</source>
        <translation type="vanished">%1 imagens de disco; ler discos requer direitos de administrador</translation>
    </message>
    <message>
        <source>%1 devices</source>
        <translation type="vanished">%1 dispositivos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Área de trabalho</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="vanished">Documentos</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="vanished">Downloads</translation>
    </message>
    <message>
        <source>Scan requested: %1</source>
        <translation type="vanished">Verificação solicitada: %1</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Fennmark</translation>
    </message>
    <message>
        <source>recovery deleted files</source>
        <translation>Recuperar arquivos excluídos</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them. To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Until then you can still open disk images and search your own folders.</source>
        <translation type="vanished">&lt;b&gt;Seus discos não podem ser lidos sem direitos de administrador.&lt;/b&gt;&lt;br&gt;O Fennmark apenas lê os discos e nunca os altera, mas o sistema só permite que um administrador os leia. Para procurar arquivos excluídos em um disco, feche o Fennmark, inicie-o novamente e digite a senha de administrador quando solicitado. Em um terminal, você também pode iniciá-lo com:&lt;br&gt;&lt;tt&gt;sudo %1&lt;/tt&gt;&lt;br&gt;Enquanto isso, você ainda pode abrir imagens de disco e pesquisar suas próprias pastas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your disks cannot be read without administrator rights.&lt;/b&gt;&lt;br&gt;Fennmark only reads disks and never changes them, but the system lets only an administrator read them.</source>
        <translation>&lt;b&gt;Seus discos não podem ser lidos sem direitos de administrador.&lt;/b&gt;&lt;br&gt;O Fennmark apenas lê os discos e nunca os altera, mas o sistema só permite que um administrador os leia.</translation>
    </message>
    <message>
        <source>To search a disk for deleted files, close Fennmark and start it again, then enter the administrator password when you are asked for it. From a terminal you can also start it with:</source>
        <translation>Para procurar arquivos excluídos em um disco, feche o Fennmark, inicie-o novamente e digite a senha de administrador quando solicitado. Em um terminal, você também pode iniciá-lo com:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: no password dialog (polkit authentication agent) runs on this desktop. Start Fennmark from a terminal instead:</source>
        <translation>O Fennmark não pôde pedir a senha de administrador: nenhuma janela de senha (agente de autenticação do polkit) está em execução nesta área de trabalho. Inicie o Fennmark em um terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: the polkit service does not answer. Start Fennmark from a terminal instead:</source>
        <translation>O Fennmark não pôde pedir a senha de administrador: o serviço polkit não responde. Inicie o Fennmark em um terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: pkexec (Debian package pkexec) is not installed. Start Fennmark from a terminal instead:</source>
        <translation>O Fennmark não pôde pedir a senha de administrador: o pkexec (pacote Debian pkexec) não está instalado. Inicie o Fennmark em um terminal:</translation>
    </message>
    <message>
        <source>Fennmark could not ask for the administrator password: its polkit rule is not installed (installing Fennmark again puts it in place). Start Fennmark from a terminal instead:</source>
        <translation>O Fennmark não pôde pedir a senha de administrador: a regra do polkit dele não está instalada (instalar o Fennmark novamente a coloca no lugar). Inicie o Fennmark em um terminal:</translation>
    </message>
    <message>
        <source>Until then you can still open disk images.</source>
        <translation>Enquanto isso, você ainda pode abrir imagens de disco.</translation>
    </message>
    <message>
        <source>The disk list is being read. What you chose opens as soon as it is read.</source>
        <translation>A lista de discos está a ser lida. O que escolheu abrirá assim que a leitura terminar.</translation>
    </message>
    <message>
        <source>Disk removed</source>
        <translation>Disco removido</translation>
    </message>
    <message>
        <source>The disk or partition you chose is no longer attached, so it cannot be scanned. Attach it again and choose it once more.</source>
        <translation>O disco ou a partição que escolheu já não está ligado, pelo que não pode ser analisado. Volte a ligá-lo e escolha-o novamente.</translation>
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
    <name>MPlayerHost</name>
    <message>
        <source>Playing needs a desktop user other than root; it is off here.</source>
        <translation>A reprodução precisa de um usuário da área de trabalho diferente de root; aqui ela está desativada.</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Não foi possível iniciar o reprodutor.</translation>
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
        <translation>Falar com um especialista</translation>
    </message>
    <message>
        <source>Restore now</source>
        <translation>Recuperar agora</translation>
    </message>
    <message>
        <source>I see</source>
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
    <message>
        <source>Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk.</source>
        <translation>Não é possível saber se a pasta está no disco recuperado. Escolha outro disco.</translation>
    </message>
</context>
<context>
    <name>MRecoveryFinishDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>arquivo, tamanho total (</translation>
    </message>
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
    <message>
        <source>Recovery incomplete</source>
        <translation>Recuperação incompleta</translation>
    </message>
    <message>
        <source>Not recovered: %1 files</source>
        <translation>Não recuperados: %1 arquivos</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>%1 of the chosen files were not written: only their names were found, their contents are gone.</source>
        <translation>%1 dos ficheiros escolhidos não foram escritos: só foram encontrados os nomes, o conteúdo perdeu-se.</translation>
    </message>
    <message>
        <source>No desktop user is signed in, so the folder cannot be opened from here. The files are in the save path above.</source>
        <translation>Nenhum utilizador de ambiente de trabalho tem sessão iniciada, por isso a pasta não pode ser aberta daqui. Os ficheiros estão no caminho de gravação acima.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The files are in the save path above.</source>
        <translation>Não foi possível abrir a pasta. Os ficheiros estão no caminho de gravação acima.</translation>
    </message>
    <message>
        <source>Nothing to recover</source>
        <translation>Nada para recuperar</translation>
    </message>
    <message>
        <source>Unfinished files of an earlier, interrupted recovery removed from the save folder: %1</source>
        <translation>Arquivos incompletos de uma recuperação anterior interrompida removidos da pasta de destino: %1</translation>
    </message>
    <message>
        <source>Not read whole: %1 files</source>
        <translation>Não lidos por inteiro: %1 arquivos</translation>
    </message>
    <message>
        <source>Some parts of these files could not be read from the disk. Everything else was saved, in files marked as incomplete:</source>
        <translation>Algumas partes destes arquivos não puderam ser lidas do disco. Todo o resto foi salvo, em arquivos marcados como incompletos:</translation>
    </message>
    <message>
        <source>%1: %2 of %3 could not be read</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it could not be read, %3 its size</extracomment>
        <translation>%1: não foi possível ler %2 de %3</translation>
    </message>
    <message>
        <source>%1: where its data lies could not be read past the first %2; the remaining %3 are saved as zeros</source>
        <extracomment>%1 the name a file was kept under, %2 how much of it was read before the disk&apos;s record of where its parts lie could not be read, %3 how much is missing after that point</extracomment>
        <translation>%1: não foi possível ler onde estão os dados após os primeiros %2; os %3 restantes foram salvos como zeros</translation>
    </message>
    <message>
        <source>Not checked: %1 files</source>
        <translation>Não verificados: %1 arquivos</translation>
    </message>
    <message>
        <source>After a format the disk no longer records where the later parts of these files lie. They were saved as if each lay in one piece, which may be wrong: check them before you rely on them. They are marked as unverified:</source>
        <translation>Após uma formatação, o disco já não registra onde estão as partes seguintes destes arquivos. Eles foram salvos como se cada um estivesse numa só peça, o que pode estar errado: verifique-os antes de confiar neles. Estão marcados como não verificados:</translation>
    </message>
    <message>
        <source>Content does not match the file type: %1 files</source>
        <translation>O conteúdo não corresponde ao tipo de arquivo: %1 arquivos</translation>
    </message>
    <message>
        <source>These files were saved, but they do not begin as files of their type do: they may be empty or hold other data:</source>
        <translation>Estes arquivos foram salvos, mas não começam como os arquivos do seu tipo: podem estar vazios ou conter outros dados:</translation>
    </message>
</context>
<context>
    <name>MRecoveryProcessDlg</name>
    <message>
        <source>file, Total size (</source>
        <translation>arquivo, tamanho total (</translation>
    </message>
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
    <message>
        <source>%1 (incomplete)</source>
        <extracomment>How a recovered file that could not be read whole is named: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (incompleto)</translation>
    </message>
    <message>
        <source>%1 (unverified)</source>
        <extracomment>How a recovered file is named whose later parts were read from where they were guessed to lie after a format: %1 is its name without the extension, which follows. No slashes in it.</extracomment>
        <translation>%1 (não verificado)</translation>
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
    <message>
        <source>The scan is finishing the step it is on. On a large or slow disk this can take a while.</source>
        <translation>A verificação está concluindo a etapa em andamento. Em um disco grande ou lento, isso pode levar algum tempo.</translation>
    </message>
    <message>
        <source>The disk has stopped answering, so the scan cannot finish until it answers again.</source>
        <translation>O disco parou de responder, então a verificação só pode terminar quando ele voltar a responder.</translation>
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
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>File State</source>
        <translation>Estado do arquivo</translation>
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
        <translation>Data de modificação</translation>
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
        <translation type="vanished">Selecionado:</translation>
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
        <translation type="vanished">Fechar</translation>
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
    <message>
        <source>Scan stopped: File found </source>
        <translation>Verificação interrompida: arquivos encontrados </translation>
    </message>
    <message>
        <source>Hide the preview</source>
        <translation>Ocultar a visualização</translation>
    </message>
    <message>
        <source>Show the preview</source>
        <translation>Mostrar a visualização</translation>
    </message>
    <message>
        <source>search results</source>
        <translation>resultados da pesquisa</translation>
    </message>
    <message>
        <source>Chosen in %1:</source>
        <translation>Selecionado (%1):</translation>
    </message>
    <message>
        <source>Click a file to see its preview here.</source>
        <translation>Clique em um arquivo para ver a visualização dele aqui.</translation>
    </message>
    <message>
        <source>The disk stopped answering, so the scan has ended. The files found so far are listed. Check the disk&apos;s connection before you scan it again.</source>
        <translation>O disco parou de responder, por isso a verificação terminou. Os arquivos encontrados até agora estão listados. Confira a conexão do disco antes de fazer uma nova verificação.</translation>
    </message>
    <message>
        <source>Disk not responding</source>
        <translation>O disco não responde</translation>
    </message>
    <message>
        <source>This disk did not answer when it was read. A scan of it may find nothing and stop when the disk stops answering. Check its connection, or scan it anyway.</source>
        <translation>Este disco não respondeu à leitura. Uma verificação pode não encontrar nada e parar quando o disco deixar de responder. Confira a conexão ou verifique mesmo assim.</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Scan anyway</source>
        <translation>Verificar mesmo assim</translation>
    </message>
    <message>
        <source>Leave the scan and exit</source>
        <translation>Abandonar a verificação e sair</translation>
    </message>
    <message>
        <source>Leave the scan and go home</source>
        <translation>Abandonar a verificação e voltar ao início</translation>
    </message>
    <message>
        <source>The disk could not be read</source>
        <translation>Não foi possível ler o disco</translation>
    </message>
    <message>
        <source>Part of the disk could not be read: %1</source>
        <translation>Não foi possível ler parte do disco: %1</translation>
    </message>
    <message>
        <source>Every read of it failed. Check how it is connected; if that is fine, the disk may be failing.</source>
        <translation>Todas as leituras falharam. Verifique como ele está conectado; se a conexão estiver boa, o disco pode estar falhando.</translation>
    </message>
    <message>
        <source>Files stored there may be incomplete. Recover the files you need to another disk soon: a failing disk can get worse.</source>
        <translation>Os arquivos guardados ali podem estar incompletos. Recupere logo os arquivos de que precisa para outro disco: um disco com falhas pode piorar.</translation>
    </message>
    <message>
        <source>Scan interrupted: File found </source>
        <translation>Verificação interrompida de repente: arquivos encontrados </translation>
    </message>
    <message>
        <source>The disk was disconnected during the scan, so it was not scanned to the end.</source>
        <translation>O disco foi desconectado durante a verificação, por isso não foi verificado até o fim.</translation>
    </message>
    <message>
        <source>Scan finished with read errors: File found </source>
        <translation>Verificação concluída com erros de leitura: arquivos encontrados </translation>
    </message>
    <message>
        <source>None of the disk could be read.</source>
        <translation>Nenhuma parte do disco pôde ser lida.</translation>
    </message>
    <message>
        <source>%1 of the disk could not be read. Files stored there may be incomplete.</source>
        <translation>Não foi possível ler %1 do disco. Os arquivos guardados ali podem estar incompletos.</translation>
    </message>
    <message>
        <source>Leave the scan and keep the files found</source>
        <translation>Abandonar a verificação e manter os ficheiros</translation>
    </message>
    <message>
        <source>The last scan is still waiting for a disk that stopped answering, so a new scan cannot start yet. It can start as soon as that disk answers again or is unplugged.</source>
        <translation>A última verificação ainda está à espera de um disco que deixou de responder, por isso ainda não é possível iniciar outra. Poderá iniciar assim que esse disco voltar a responder ou for desligado.</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Disk %1 free space</source>
        <translation>Disco %1, espaço livre</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation>Lixeira</translation>
    </message>
</context>
<context>
    <name>MScanResultPane</name>
    <message>
        <source>Size</source>
        <translation type="vanished">Tamanho</translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="vanished">Caminho</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Área de trabalho</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="vanished">Arquivos excluídos</translation>
    </message>
</context>
<context>
    <name>MShredFile</name>
    <message>
        <source>busy (a running program is using it)</source>
        <translation>ocupado (um programa em execução o está usando)</translation>
    </message>
    <message>
        <source>no space left on the volume</source>
        <translation>sem espaço livre no volume</translation>
    </message>
    <message>
        <source>the volume is read-only</source>
        <translation>o volume é somente leitura</translation>
    </message>
    <message>
        <source>I/O error on the device</source>
        <translation>erro de E/S no dispositivo</translation>
    </message>
    <message>
        <source>not permitted (it is protected against changes)</source>
        <translation>não permitido (está protegido contra alterações)</translation>
    </message>
    <message>
        <source>the folder still holds what could not be shredded</source>
        <translation>a pasta ainda contém o que não pôde ser destruído</translation>
    </message>
    <message>
        <source>error (%1)</source>
        <translation>erro (%1)</translation>
    </message>
    <message>
        <source>it was moved or replaced while being shredded</source>
        <translation>foi movido ou substituído durante a destruição</translation>
    </message>
    <message>
        <source>it has other hard links: only this name was removed, the data stays under the others</source>
        <translation type="vanished">tem outros links físicos: apenas este nome foi removido, os dados permanecem sob os outros</translation>
    </message>
    <message>
        <source>deleted before it was fully overwritten</source>
        <translation>excluído antes de ser totalmente sobrescrito</translation>
    </message>
    <message>
        <source>it, or a folder on its path, changed after it was added</source>
        <translation>o item, ou uma pasta do seu caminho, mudou depois de ser adicionado</translation>
    </message>
    <message>
        <source>Refused, nothing was touched: %1</source>
        <translation>Recusado, nada foi alterado: %1</translation>
    </message>
    <message>
        <source>Not found: it was moved or deleted after it was added; nothing was shredded</source>
        <translation>Não encontrado: foi movido ou excluído depois de ser adicionado; nada foi destruído</translation>
    </message>
    <message>
        <source>it is a mount point</source>
        <translation>é um ponto de montagem</translation>
    </message>
    <message>
        <source>its place was not recorded when it was added</source>
        <translation>seu local não foi registrado quando foi adicionado</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>Cancelado: %1</translation>
    </message>
    <message>
        <source>Not shredded, still in place: %1</source>
        <translation>Não destruído, continua no lugar: %1</translation>
    </message>
    <message>
        <source>a mount point inside it was left alone</source>
        <translation>um ponto de montagem dentro dele foi deixado intacto</translation>
    </message>
    <message>
        <source>Not completely shredded: %1</source>
        <translation>Não totalmente destruído: %1</translation>
    </message>
    <message numerus="yes">
        <source>(and %n more)</source>
        <translation>
            <numerusform>(e mais %n)</numerusform>
            <numerusform>(e mais %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: part of it remains</source>
        <translation>Cancelado: parte dele ainda existe</translation>
    </message>
    <message>
        <source>Cancelled: a file was deleted before it was fully overwritten</source>
        <translation>Cancelado: um arquivo foi excluído antes de ser totalmente sobrescrito</translation>
    </message>
    <message>
        <source>the name now belongs to another file</source>
        <translation>o nome agora pertence a outro arquivo</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it, and this name could not be removed: %1</source>
        <translation>seus dados não foram sobrescritos porque outros nomes (links físicos) os compartilham, e não foi possível remover este nome: %1</translation>
    </message>
    <message>
        <source>its data was not overwritten because other names (hard links) share it; this name was removed</source>
        <translation>seus dados não foram sobrescritos porque outros nomes (links físicos) os compartilham; este nome foi removido</translation>
    </message>
    <message>
        <source>it grew while it was shredded</source>
        <translation>cresceu durante a destruição</translation>
    </message>
    <message>
        <source>Not shredded: %1</source>
        <translation>Não destruído: %1</translation>
    </message>
    <message>
        <source>its file system does not tell where its data lies, so none of it could be overwritten</source>
        <translation>o sistema de arquivos não informa onde estão os dados, por isso nada pôde ser sobrescrito</translation>
    </message>
    <message>
        <source>Only this name was removed: its data was not overwritten because other names (hard links) share it</source>
        <translation>Apenas este nome foi removido: os dados não foram sobrescritos porque outros nomes (links físicos) os compartilham</translation>
    </message>
</context>
<context>
    <name>MStartDialog</name>
    <message>
        <source>Loading devices...</source>
        <translation type="vanished">Carregando dispositivos...</translation>
    </message>
    <message>
        <source>MStartDialog</source>
        <translation type="vanished">MStartDialog</translation>
    </message>
    <message>
        <source>product name</source>
        <translation type="vanished">Fennmark Recuperação de dados</translation>
    </message>
    <message>
        <source>Loading, wait...</source>
        <translation>Carregando, aguarde...</translation>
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
        <translation>Verificar conexões</translation>
    </message>
    <message>
        <source>* If the external storage device is not recognized, please change the card reader or USB interface and try again.</source>
        <translation>* Se o dispositivo de armazenamento externo não for reconhecido, troque o leitor de cartões ou a porta USB e tente novamente.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The disk is not displayed. It may be because the device is accidentally damaged or cannot be read by the system. You can check &lt;span style=&quot; color:#20b7f8;&quot;&gt;the disk manager&lt;/span&gt; or &lt;span style=&quot; color:#20b7f8;&quot;&gt;contact technical support&lt;/span&gt; for help.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O disco não aparece. O dispositivo pode estar danificado ou não pode ser lido pelo sistema. Você pode verificar o &lt;span style=&quot; color:#20b7f8;&quot;&gt;gerenciamento de disco&lt;/span&gt; ou &lt;span style=&quot; color:#20b7f8;&quot;&gt;contatar o suporte técnico&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When recovering camera data</source>
        <translation>Ao recuperar dados de uma câmera</translation>
    </message>
    <message>
        <source>Please turn off the camera power first, then remove the SD card, insert it into the card reader and try to recover the data.</source>
        <translation>Desligue primeiro a câmera, retire o cartão SD, insira-o em um leitor de cartões e tente recuperar os dados.</translation>
    </message>
    <message>
        <source>When the USB device cannot be recognized</source>
        <translation>Quando o dispositivo USB não é reconhecido</translation>
    </message>
    <message>
        <source>Please connect the USB device to the rear interface of the computer host and try to recover the data.</source>
        <translation>Conecte o dispositivo USB a uma porta traseira do computador e tente recuperar os dados.</translation>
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
        <translation>Gerenciamento de disco</translation>
    </message>
    <message>
        <source>Feedback_ML</source>
        <translation>Guia</translation>
    </message>
    <message>
        <source>OfficeWebsite_ML</source>
        <translation>Site oficial</translation>
    </message>
    <message>
        <source>CheckNewVersion_ML</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>AboutUs_ML</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>product name</source>
        <translation>Fennmark Recuperação de dados</translation>
    </message>
</context>
<context>
    <name>MainSidebar</name>
    <message>
        <source>Quick scan recovery</source>
        <translation>Recuperação por verificação rápida</translation>
    </message>
    <message>
        <source>U disk/memory card recovery</source>
        <translation>Recuperação de pen drive/cartão de memória</translation>
    </message>
    <message>
        <source>Recovery for emptying the recycle bin</source>
        <translation>Recuperação após esvaziar a lixeira</translation>
    </message>
    <message>
        <source>Recovery for formatting the disk</source>
        <translation>Recuperação após formatação</translation>
    </message>
    <message>
        <source>Deep recovery</source>
        <translation>Recuperação profunda</translation>
    </message>
    <message>
        <source>Recovery for custom file format</source>
        <translation>Recuperação de formatos personalizados</translation>
    </message>
    <message>
        <source>Create disk backup</source>
        <translation>Criar imagem de disco</translation>
    </message>
    <message>
        <source>Recover from backup image</source>
        <translation>Recuperar de uma imagem</translation>
    </message>
    <message>
        <source>View HEX data</source>
        <translation>Ver dados HEX</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Destruição de arquivos</translation>
    </message>
    <message>
        <source>Scene recovery mode</source>
        <translation>Modo cenários</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Modo especialista</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Modo especialista</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Modo cenários</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="vanished">Caixa de diálogo</translation>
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
    <name>MirrorTrailer</name>
    <message>
        <source>unknow</source>
        <translation>Desconhecido</translation>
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
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>RecycleBin</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Custom path</source>
        <translation>Caminho personalizado</translation>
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
        <source>Wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>PathSafeDetect</name>
    <message>
        <source>Cannot shred a device, pipe or socket</source>
        <translation>Não é possível destruir um dispositivo, pipe ou socket</translation>
    </message>
    <message>
        <source>Cannot delete root directory</source>
        <translation>Não é possível excluir o diretório raiz</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation>Não é possível excluir um diretório essencial do sistema (%1)</translation>
    </message>
    <message>
        <source>Cannot delete users directory</source>
        <translation>Não é possível excluir o diretório que contém os diretórios de todos os usuários</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation>Não é possível excluir o diretório do usuário</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory ($Recycle.Bin)</source>
        <translation>Não é possível excluir o diretório protegido do sistema ($Recycle.Bin)</translation>
    </message>
    <message>
        <source>Cannot delete protected system directory (System Volume Information)</source>
        <translation>Não é possível excluir o diretório protegido do sistema (System Volume Information)</translation>
    </message>
    <message>
        <source>Cannot delete current user&apos;s desktop directory</source>
        <translation>Não é possível excluir o diretório da área de trabalho do usuário atual</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation>Não é possível excluir o diretório do programa em execução</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation>Não é possível excluir um diretório que contém este programa</translation>
    </message>
    <message>
        <source>The path changed while it was being checked</source>
        <translation>O caminho mudou enquanto era verificado</translation>
    </message>
    <message>
        <source>Cannot shred a mount point</source>
        <translation>Não é possível destruir um ponto de montagem</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Previous file</source>
        <translation>Arquivo anterior</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Próximo arquivo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Had selected</source>
        <translation>Selecionado:</translation>
    </message>
    <message>
        <source>files, with a total of</source>
        <translation>arquivos, no total</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Before repair</source>
        <translation>Antes do reparo</translation>
    </message>
    <message>
        <source>Corrupted file, unable to preview</source>
        <translation>Arquivo danificado, não é possível visualizar</translation>
    </message>
    <message>
        <source>under repair</source>
        <translation>Reparando</translation>
    </message>
    <message>
        <source>upload for repair</source>
        <translation>Enviar para reparação</translation>
    </message>
</context>
<context>
    <name>PreviewFailItem</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Modificado em:</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>recupere-o</translation>
    </message>
    <message>
        <source> to view.</source>
        <translation> para vê-lo.</translation>
    </message>
    <message>
        <source>File may be emptied or overwritten. Data corrupted. Preview and recovery unavailable.</source>
        <translation>O arquivo pode ter sido esvaziado ou sobrescrito. Dados danificados. Visualização e recuperação indisponíveis.</translation>
    </message>
    <message>
        <source>preview fail</source>
        <translation>Falha na visualização</translation>
    </message>
    <message>
        <source>This file format is not supported for preview, you can view it after </source>
        <translation>Este formato de arquivo não tem visualização. Para vê-lo, </translation>
    </message>
    <message>
        <source> it to your computer.</source>
        <translation> no seu computador.</translation>
    </message>
    <message>
        <source>Encrypted files are not supported for preview. Please view it after </source>
        <translation>Arquivos criptografados não têm visualização. Para vê-lo, </translation>
    </message>
    <message>
        <source> to your computer.</source>
        <translation> no seu computador.</translation>
    </message>
    <message>
        <source>File over XX MB. Preview unavailable. </source>
        <translation>O arquivo é grande demais para visualização.</translation>
    </message>
    <message>
        <source>File over</source>
        <translation>O arquivo tem mais de</translation>
    </message>
    <message>
        <source>. Preview unavailable. </source>
        <translation>. Visualização indisponível; </translation>
    </message>
</context>
<context>
    <name>PreviewItem</name>
    <message>
        <source>After repair</source>
        <translation>Após o reparo</translation>
    </message>
    <message>
        <source>File previews are unavailable for encrypted files</source>
        <translation>Não há visualização para arquivos criptografados</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>load fail or not support</source>
        <translation>Falha ao carregar ou formato não suportado</translation>
    </message>
    <message>
        <source>The file is being repaired.</source>
        <translation>O arquivo está sendo reparado.</translation>
    </message>
    <message>
        <source>The file is corrupted and the repair has failed.</source>
        <translation>O arquivo está danificado e o reparo falhou.</translation>
    </message>
    <message>
        <source>Repair completed. Some formats or contents may be lost. Check after restoration.</source>
        <translation>Reparo concluído. Parte da formatação ou do conteúdo pode ter sido perdida. Verifique após a recuperação.</translation>
    </message>
    <message>
        <source>Repair failed, please upload the file for cloud repair</source>
        <translation>O reparo falhou. Envie o arquivo para reparo on-line.</translation>
    </message>
    <message>
        <source>Analyzing and reconstructing the file structure and data in the cloud, please wait patiently for the repair to complete...</source>
        <translation>Analisando e reconstruindo on-line a estrutura e os dados do arquivo. Aguarde a conclusão do reparo...</translation>
    </message>
    <message>
        <source>Close Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Currently in the cloud document repair</source>
        <translation>O documento está a ser reparado online</translation>
    </message>
    <message>
        <source>Stop Repair</source>
        <translation>Parar reparação</translation>
    </message>
    <message>
        <source>Continue Repair</source>
        <translation>Continuar reparação</translation>
    </message>
    <message>
        <source>Cloud repair uses encrypted upload and download, and does not save files, so there is no need to worry about privacy leakage.</source>
        <translation>A reparação na nuvem usa envio e transferência encriptados e não guarda ficheiros, por isso não precisa de se preocupar com a privacidade.</translation>
    </message>
    <message>
        <source>The preview took too long. You can view the file after recovering it.</source>
        <translation>A pré-visualização demorou demasiado. Pode ver o ficheiro depois de o recuperar.</translation>
    </message>
</context>
<context>
    <name>PreviewManager</name>
    <message>
        <source>Previews are off: there is no desktop user to make them as, and no preview account.</source>
        <translation>As visualizações estão desativadas: não há um usuário da área de trabalho para gerá-las nem uma conta de visualização.</translation>
    </message>
    <message>
        <source>Previews are off: the preview program could not be started.</source>
        <translation>As visualizações estão desativadas: não foi possível iniciar o programa de visualização.</translation>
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
    <message>
        <source>Fennmark is already running, but it is not answering right now. It may be busy with a disk that responds slowly. Wait for it, or quit and try again later?</source>
        <translation>O Fennmark já está em execução, mas não está a responder neste momento. Pode estar ocupado com um disco que responde lentamente. Deseja aguardar, ou sair e tentar novamente mais tarde?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Aguardar</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Do not save data to this disk partition&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Continuing to save will cause the file data to be &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwritten, permanently lost, or damaged&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. It is recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and then choose another location to save.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Não salve dados nesta partição&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Se continuar salvando aqui, os dados dos arquivos podem ser &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;sobrescritos, perdidos para sempre ou danificados&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Recomendamos conectar um dispositivo de armazenamento externo (como um pen drive ou um HD externo) e escolher outro local para salvar.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;Fennmark cannot tell if this folder is on the disk being recovered&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;If it is, saving there would &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;overwrite the files you want back&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Connect an external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on it.&lt;/span&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&apos;letter-spacing: 1px;line-height: 24pt;&apos;&gt;&lt;span style=&apos;color:#111111; font-weight:400;&apos;&gt;O Fennmark não consegue saber se esta pasta está no disco que está sendo recuperado&lt;/span&gt;&lt;br&gt;&lt;/div&gt;&lt;div style=&apos;letter-spacing: 1px;line-height: 20pt;&apos;&gt;&lt;span style=&apos;color:#888888&apos;&gt;Se estiver, salvar ali &lt;/span&gt;&lt;span style=&apos;color:#F64848&apos;&gt;sobrescreveria os arquivos que você quer de volta&lt;/span&gt;&lt;span style=&apos;color:#888888&apos;&gt;. Conecte um dispositivo de armazenamento externo (como um pen drive ou um HD externo) e escolha uma pasta nele.&lt;/span&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Fennmark is already open with administrator rights. For your safety it does not take files to shred from other programs. Its window is now in front: choose the files to shred there.</source>
        <translation>O Fennmark já está aberto com direitos de administrador. Para sua segurança, não aceita arquivos para destruir enviados por outros programas. A sua janela está agora à frente: escolha ali os arquivos a destruir.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The search running here stops.</source>
        <translation>A pesquisa em execução aqui é interrompida.</translation>
    </message>
    <message>
        <source>The files found here are no longer listed: to recover some of them first, keep this window.</source>
        <translation>Os arquivos encontrados aqui deixam de ser listados: para recuperar alguns deles primeiro, mantenha esta janela.</translation>
    </message>
    <message>
        <source>What this window is doing now stops.</source>
        <translation>O que esta janela está fazendo agora é interrompido.</translation>
    </message>
    <message>
        <source>Fennmark with administrator rights</source>
        <translation>Fennmark com direitos de administrador</translation>
    </message>
    <message>
        <source>Fennmark was opened again with administrator rights, so that it can read your disks. It takes the place of this window.</source>
        <translation>O Fennmark foi aberto novamente com direitos de administrador para poder ler seus discos. Ele substitui esta janela.</translation>
    </message>
    <message>
        <source>Keep this window</source>
        <translation>Manter esta janela</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the program that asked for it runs under an account that may not read that folder.</source>
        <translation>O Fennmark não verificou “%1”: o programa que o pediu é executado numa conta que não pode ler essa pasta.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: the folder did not answer. Its disk or network share may not be responding.</source>
        <translation>O Fennmark não verificou “%1”: a pasta não respondeu. O seu disco ou compartilhamento de rede pode não estar respondendo.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1” for the program that asked: it stands for a whole drive. To scan a drive, choose it here in the Fennmark window.</source>
        <translation>O Fennmark não verificou “%1” para o programa que o pediu: corresponde a uma unidade inteira. Para verificar uma unidade, escolha-a aqui na janela do Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark did not scan “%1”: it is busy. Try again when the work in this window is done.</source>
        <translation>O Fennmark não verificou “%1”: está ocupado. Tente novamente quando o trabalho nesta janela terminar.</translation>
    </message>
    <message>
        <source>Fennmark found no drive without a file system (RAW) to scan. Choose a disk here in the Fennmark window.</source>
        <translation>O Fennmark não encontrou nenhuma unidade sem sistema de arquivos (RAW) para verificar. Escolha um disco aqui na janela do Fennmark.</translation>
    </message>
    <message>
        <source>Fennmark cannot scan “%1”: there is no such folder.</source>
        <translation>O Fennmark não pode verificar “%1”: essa pasta não existe.</translation>
    </message>
    <message>
        <source>The recovered files were written to &quot;%1&quot;, but that folder was disconnected during the recovery (its drive was unmounted or removed), so they cannot be reached there now. Connect the drive again and look in that folder, or recover the files again to another folder.</source>
        <translation>Os ficheiros recuperados foram escritos em &quot;%1&quot;, mas essa pasta foi desligada durante a recuperação (a sua unidade foi desmontada ou removida), pelo que agora não é possível aceder-lhes aí. Ligue novamente a unidade e procure nessa pasta, ou recupere os ficheiros de novo para outra pasta.</translation>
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
    <name>RightTitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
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
        <translation>Fechar</translation>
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
        <translation>espaço livre</translation>
    </message>
    <message>
        <source>Hide Partition</source>
        <translation>Partição oculta</translation>
    </message>
    <message>
        <source>not responding</source>
        <translation>não responde</translation>
    </message>
    <message>
        <source>%1 does not exist or cannot be reached</source>
        <translation>%1 não existe ou não pode ser acessado</translation>
    </message>
    <message>
        <source>%1 is a folder, not a disk image</source>
        <translation>%1 é uma pasta, não uma imagem de disco</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a disk image</source>
        <translation>%1 é um pipe, não uma imagem de disco</translation>
    </message>
    <message>
        <source>%1 is a socket, not a disk image</source>
        <translation>%1 é um socket, não uma imagem de disco</translation>
    </message>
    <message>
        <source>%1 is a device, not a disk image</source>
        <translation>%1 é um dispositivo, não uma imagem de disco</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vazio</translation>
    </message>
    <message>
        <source>%1 is shorter than one sector, too short to be a disk image</source>
        <translation>%1 é menor que um setor, pequeno demais para ser uma imagem de disco</translation>
    </message>
    <message>
        <source>%1 is not a disk image file</source>
        <translation>%1 não é um arquivo de imagem de disco</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>não pode ser lido</translation>
    </message>
</context>
<context>
    <name>ShredPageStandIn</name>
    <message>
        <source>Cannot delete root directory</source>
        <translation type="vanished">Não é possível excluir o diretório raiz</translation>
    </message>
    <message>
        <source>Cannot delete system critical directory (%1)</source>
        <translation type="vanished">Não é possível excluir um diretório essencial do sistema (%1)</translation>
    </message>
    <message>
        <source>Cannot delete user directory</source>
        <translation type="vanished">Não é possível excluir o diretório do usuário</translation>
    </message>
    <message>
        <source>Cannot delete current process directory</source>
        <translation type="vanished">Não é possível excluir o diretório do programa em execução</translation>
    </message>
    <message>
        <source>Cannot delete directory containing this process</source>
        <translation type="vanished">Não é possível excluir um diretório que contém este programa</translation>
    </message>
</context>
<context>
    <name>SidebarStandIn</name>
    <message>
        <source>Quick Scan</source>
        <translation type="vanished">Verificação rápida</translation>
    </message>
    <message>
        <source>USB Drives and Memory Cards</source>
        <translation type="vanished">Pen drives e cartões de memória</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Lixeira</translation>
    </message>
    <message>
        <source>Formatted Partition</source>
        <translation type="vanished">Partição formatada</translation>
    </message>
    <message>
        <source>Deep Recovery</source>
        <translation type="vanished">Recuperação profunda</translation>
    </message>
    <message>
        <source>Custom File Types</source>
        <translation type="vanished">Tipos de arquivo próprios</translation>
    </message>
    <message>
        <source>Create Disk Image</source>
        <translation type="vanished">Criar imagem de disco</translation>
    </message>
    <message>
        <source>Recover from Disk Image</source>
        <translation type="vanished">Recuperar de imagem de disco</translation>
    </message>
    <message>
        <source>Disk Viewer</source>
        <translation type="vanished">Visualizador de disco</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation type="vanished">Destruição de arquivos</translation>
    </message>
    <message>
        <source>Advanced tools</source>
        <translation type="vanished">Ferramentas avançadas</translation>
    </message>
    <message>
        <source>Back to recovery</source>
        <translation type="vanished">Voltar à recuperação</translation>
    </message>
</context>
<context>
    <name>StandInPage</name>
    <message>
        <source>Choose where the files were lost, then scan it</source>
        <translation type="vanished">Escolha onde os arquivos foram perdidos e verifique esse local</translation>
    </message>
    <message>
        <source>Choose the USB drive or memory card to scan</source>
        <translation type="vanished">Escolha o pen drive ou cartão de memória a verificar</translation>
    </message>
    <message>
        <source>Recover files emptied from the Recycle Bin</source>
        <translation type="vanished">Recuperar arquivos esvaziados da lixeira</translation>
    </message>
    <message>
        <source>Recover files from a formatted partition</source>
        <translation type="vanished">Recuperar arquivos de uma partição formatada</translation>
    </message>
    <message>
        <source>Search a whole disk sector by sector</source>
        <translation type="vanished">Examinar um disco inteiro setor por setor</translation>
    </message>
    <message>
        <source>Find files of your own types</source>
        <translation type="vanished">Encontrar arquivos dos seus próprios tipos</translation>
    </message>
    <message>
        <source>Save a disk to an image file</source>
        <translation type="vanished">Salvar um disco em um arquivo de imagem</translation>
    </message>
    <message>
        <source>Recover files from a disk image</source>
        <translation type="vanished">Recuperar arquivos de uma imagem de disco</translation>
    </message>
    <message>
        <source>Look at a disk&apos;s sectors</source>
        <translation type="vanished">Ver os setores de um disco</translation>
    </message>
    <message>
        <source>Shred files so they cannot be recovered</source>
        <translation type="vanished">Destruir arquivos para que não possam ser recuperados</translation>
    </message>
    <message>
        <source>This tool comes with a later version of the program.</source>
        <translation type="vanished">Esta ferramenta virá em uma versão futura do programa.</translation>
    </message>
    <message>
        <source>Scan the whole disk</source>
        <translation type="vanished">Verificar o disco inteiro</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="vanished">Área de trabalho</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="vanished">Verificar</translation>
    </message>
    <message>
        <source>Recycle Bin</source>
        <translation type="vanished">Lixeira</translation>
    </message>
</context>
<context>
    <name>TabPageCreateDiskBackup</name>
    <message>
        <source>save to same disk</source>
        <translation>A imagem não pode ser salva no disco que ela copia.</translation>
    </message>
    <message>
        <source>save to same partition</source>
        <translation>A imagem não pode ser salva na partição que ela copia.</translation>
    </message>
    <message>
        <source>too small</source>
        <translation>Espaço livre insuficiente</translation>
    </message>
    <message>
        <source>FAT 32 4G limit, please reselect or format as NTFS</source>
        <translation>FAT32 aceita arquivos de no máximo 4 GB. Escolha outro local ou uma unidade NTFS.</translation>
    </message>
    <message>
        <source>An image can only be saved as a file in a folder on a disk.</source>
        <translation>Uma imagem só pode ser salva como arquivo em uma pasta de um disco.</translation>
    </message>
    <message>
        <source>A file with this name exists already. Please choose a new name.</source>
        <translation>Já existe um arquivo com este nome. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the partition or disk to be backed up, and create the mirror</source>
        <translation>Selecione a partição ou o disco a copiar em uma imagem</translation>
    </message>
    <message>
        <source>partitions list</source>
        <translation>Lista de partições</translation>
    </message>
    <message>
        <source>disk list</source>
        <translation>Lista de discos</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The device has no medium. Please connect it and try again.</source>
        <translation>O dispositivo não tem mídia. Conecte-a e tente novamente.</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select the storage path of the disk image file!</source>
        <translation>Selecione onde salvar o arquivo de imagem do disco!</translation>
    </message>
</context>
<context>
    <name>TabPageCustomFmtReco</name>
    <message>
        <source>Kind tips</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>local partitions</source>
        <translation>Partições locais</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Select sample folder, and conduct feature extraction and recovery</source>
        <translation>Selecione uma pasta de amostra para extrair as características e recuperar</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>default format</source>
        <translation>Formatos padrão</translation>
    </message>
    <message>
        <source>user defined format</source>
        <translation>Formatos personalizados</translation>
    </message>
    <message>
        <source>if the required file format for recovery is not found, please use the custom file format</source>
        <translation>Se o formato de arquivo desejado não estiver na lista, use um formato de arquivo personalizado</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Please select the sample folder to restore</source>
        <translation>Selecione a pasta de amostra</translation>
    </message>
    <message>
        <source>Please select the file type you want to recover</source>
        <translation>Selecione os tipos de arquivo a recuperar</translation>
    </message>
</context>
<context>
    <name>TabPageDeepRecoveryLite</name>
    <message>
        <source>scan</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Select lost file&apos;s disk/partition for deep scanning &amp; recovery</source>
        <translation>Selecione o disco ou partição dos arquivos perdidos para a verificação profunda</translation>
    </message>
    <message>
        <source>Dynamic disks don’t support deep recovery. Switch to </source>
        <translation>Discos dinâmicos não suportam recuperação profunda. Mude para </translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Verificação rápida</translation>
    </message>
    <message>
        <source>, select a partition for recovery.</source>
        <translation> e selecione uma partição para recuperar.</translation>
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
        <translation>Adicione arquivos ou pastas para destruir</translation>
    </message>
    <message>
        <source>Note: Files cannot be recovered after shredding, please operate with caution.</source>
        <translation>Observação: arquivos destruídos não podem ser recuperados. Tenha cuidado.</translation>
    </message>
    <message>
        <source>One-Click Shred</source>
        <translation>Destruir agora</translation>
    </message>
    <message>
        <source>Shred History</source>
        <translation>Histórico de destruição</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Adicionar arquivo</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Add Files or Folders to Shred</source>
        <translation>Adicionar arquivos ou pastas para destruir</translation>
    </message>
    <message>
        <source>Friendly Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>You cannot shred system files or folders; this may cause abnormal system operation.</source>
        <translation>Não é possível destruir arquivos ou pastas do sistema; isso pode fazer o sistema funcionar de forma anormal.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select Files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>File Shredding</source>
        <translation>Destruição de arquivos</translation>
    </message>
    <message>
        <source>The selected files or folders will be completely deleted and cannot be recovered. Do you want to continue?</source>
        <translation>Os arquivos ou pastas selecionados serão excluídos por completo e não poderão ser recuperados. Deseja continuar?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Itens selecionados para destruição: {0}, destruídos com sucesso: {1}, com falha: {2}. Feche o programa que os está usando ou reinicie o computador e tente novamente.</translation>
    </message>
    <message>
        <source>0 shred targets selected, 0 successfully shredded</source>
        <translation>Itens selecionados para destruição: 0, destruídos com sucesso: 0</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} not shredded.</source>
        <translation>Itens selecionados para destruição: {0}, destruídos com sucesso: {1}, não destruídos: {2}.</translation>
    </message>
    <message>
        <source>{0} shred targets selected, {1} successfully shredded, {2} failed, {3} not shredded. Please exit the occupied program or restart your computer and try again.</source>
        <translation>Itens selecionados para destruição: {0}, destruídos com sucesso: {1}, com falha: {2}, não destruídos: {3}. Feche o programa que os está usando ou reinicie o computador e tente novamente.</translation>
    </message>
</context>
<context>
    <name>TabPageDiskHexViewer</name>
    <message>
        <source>Select partition or disk and view HEX data</source>
        <translation>Selecione uma partição ou disco para ver seus dados HEX</translation>
    </message>
    <message>
        <source>partition list</source>
        <translation>Lista de partições</translation>
    </message>
    <message>
        <source>view data</source>
        <translation>Ver dados</translation>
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
        <translation>Selecione a partição formatada por engano para verificar e recuperar</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partição de disco local</translation>
    </message>
    <message>
        <source>USB disk partition</source>
        <translation>Partição USB</translation>
    </message>
</context>
<context>
    <name>TabPageQuickScan</name>
    <message>
        <source>specified location</source>
        <translation>Local específico</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partição de disco local</translation>
    </message>
    <message>
        <source>Select location of lost files for scan &amp; recovery</source>
        <translation>Selecione o local dos arquivos perdidos para verificar e recuperar</translation>
    </message>
</context>
<context>
    <name>TabPageRecovFromMirror</name>
    <message>
        <source>Local backup mirror</source>
        <translation>Imagens de disco salvas</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select the backed-up disk mirror, continue to scan and recover</source>
        <translation>Selecione uma imagem de disco salva para verificar e recuperar</translation>
    </message>
    <message>
        <source>error title</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Abrir arquivo de imagem</translation>
    </message>
    <message>
        <source>image had loaded already</source>
        <translation>Esta imagem já está carregada.</translation>
    </message>
    <message>
        <source>image format error</source>
        <translation>Não é uma imagem de disco legível.</translation>
    </message>
</context>
<context>
    <name>TabPageRecycleBin</name>
    <message>
        <source>Specified location</source>
        <translation>Local específico</translation>
    </message>
    <message>
        <source>global recyclebin</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Select the location of pre-recycle bin deleted files for scanning and recovery</source>
        <translation>Selecione onde os arquivos estavam antes da lixeira para verificar e recuperar</translation>
    </message>
    <message>
        <source>Local disk partition</source>
        <translation>Partição de disco local</translation>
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
        <translation>Selecione o disco ou partição dos arquivos perdidos para verificar e recuperar</translation>
    </message>
    <message>
        <source>External device</source>
        <translation>Dispositivo externo</translation>
    </message>
    <message>
        <source>no usb device found.</source>
        <translation>Nenhum dispositivo USB encontrado.</translation>
    </message>
</context>
</TS>
