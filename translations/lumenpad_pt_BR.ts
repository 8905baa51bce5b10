<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>FormatMenu</name>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Código embutido</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Título 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Título 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Título 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Título 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Título 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Título 6</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Parágrafo</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Lista com marcadores</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Lista numerada</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citação</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloco de código</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatar</translation>
    </message>
</context>
<context>
    <name>HelpWindows</name>
    <message>
        <source>&lt;h2&gt;Markdown in Lumenpad&lt;/h2&gt;
&lt;p&gt;Lumenpad reads CommonMark with GitHub&apos;s tables and strikethrough. The preview, the HTML and PDF exports and Copy Preview all show the same thing.&lt;/p&gt;
&lt;h3&gt;What renders&lt;/h3&gt;
&lt;table cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;# Title&lt;/code&gt; &amp;hellip; &lt;code&gt;###### Title&lt;/code&gt;, or a line underlined with &lt;code&gt;===&lt;/code&gt; or &lt;code&gt;---&lt;/code&gt;&lt;/td&gt;&lt;td&gt;headings, levels 1 to 6&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;*italic*&lt;/code&gt; or &lt;code&gt;_italic_&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;i&gt;italic&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;**bold**&lt;/code&gt; or &lt;code&gt;__bold__&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;bold&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;~~struck~~&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;s&gt;struck&lt;/s&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;`code`&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;code&gt;code&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;[text](https://example.org)&lt;/code&gt;, &lt;code&gt;&amp;lt;https://example.org&amp;gt;&lt;/code&gt;&lt;/td&gt;&lt;td&gt;links&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;- item&lt;/code&gt;, &lt;code&gt;* item&lt;/code&gt;, &lt;code&gt;+ item&lt;/code&gt;, &lt;code&gt;1. item&lt;/code&gt;&lt;/td&gt;&lt;td&gt;lists; indent an item under the text of the one above to nest it (Tab does it)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;&amp;gt; quoted&lt;/code&gt;&lt;/td&gt;&lt;td&gt;block quotes, nested with &lt;code&gt;&amp;gt; &amp;gt;&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;```&lt;/code&gt; lines around code, or code indented by four spaces&lt;/td&gt;&lt;td&gt;code blocks&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;| a | b |&lt;/code&gt; over &lt;code&gt;|---|:-:|&lt;/code&gt;&lt;/td&gt;&lt;td&gt;tables, with column alignment&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;---&lt;/code&gt;, &lt;code&gt;***&lt;/code&gt; on a line of their own&lt;/td&gt;&lt;td&gt;a horizontal rule&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;two spaces or &lt;code&gt;\&lt;/code&gt; at the end of a line&lt;/td&gt;&lt;td&gt;a line break within the paragraph&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;h3&gt;What does not&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Task boxes (&lt;code&gt;- [ ] to do&lt;/code&gt;) stay literal text: the brackets show as typed.&lt;/li&gt;
&lt;li&gt;Footnotes (&lt;code&gt;[^1]&lt;/code&gt;) stay literal text.&lt;/li&gt;
&lt;li&gt;Images (&lt;code&gt;![description](picture.png)&lt;/code&gt;) show their description, not the picture.&lt;/li&gt;
&lt;li&gt;Bare web addresses are not turned into links; put them in &lt;code&gt;&amp;lt;&amp;gt;&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;HTML written in the text is left out of the preview; the HTML and PDF exports pass it on as written.&lt;/li&gt;
&lt;li&gt;Front matter, math and diagrams have no meaning of their own here.&lt;/li&gt;
&lt;/ul&gt;</source>
        <translation>&lt;h2&gt;Markdown no Lumenpad&lt;/h2&gt;
&lt;p&gt;O Lumenpad lê CommonMark com as tabelas e o tachado do GitHub. A pré-visualização, as exportações para HTML e PDF e “Copiar pré-visualização” mostram todos a mesma coisa.&lt;/p&gt;
&lt;h3&gt;O que é exibido&lt;/h3&gt;
&lt;table cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;# Title&lt;/code&gt; &amp;hellip; &lt;code&gt;###### Title&lt;/code&gt;, ou uma linha sublinhada com &lt;code&gt;===&lt;/code&gt; ou &lt;code&gt;---&lt;/code&gt;&lt;/td&gt;&lt;td&gt;títulos, níveis 1 a 6&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;*italic*&lt;/code&gt; ou &lt;code&gt;_italic_&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;i&gt;itálico&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;**bold**&lt;/code&gt; ou &lt;code&gt;__bold__&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;negrito&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;~~struck~~&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;s&gt;tachado&lt;/s&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;`code`&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;code&gt;code&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;[text](https://example.org)&lt;/code&gt;, &lt;code&gt;&amp;lt;https://example.org&amp;gt;&lt;/code&gt;&lt;/td&gt;&lt;td&gt;links&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;- item&lt;/code&gt;, &lt;code&gt;* item&lt;/code&gt;, &lt;code&gt;+ item&lt;/code&gt;, &lt;code&gt;1. item&lt;/code&gt;&lt;/td&gt;&lt;td&gt;listas; recue um item sob o texto do item acima para aninhá-lo (Tab faz isso)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;&amp;gt; quoted&lt;/code&gt;&lt;/td&gt;&lt;td&gt;citações em bloco, aninhadas com &lt;code&gt;&amp;gt; &amp;gt;&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;linhas &lt;code&gt;```&lt;/code&gt; em volta do código, ou código recuado com quatro espaços&lt;/td&gt;&lt;td&gt;blocos de código&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;| a | b |&lt;/code&gt; sobre &lt;code&gt;|---|:-:|&lt;/code&gt;&lt;/td&gt;&lt;td&gt;tabelas, com alinhamento de colunas&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;---&lt;/code&gt;, &lt;code&gt;***&lt;/code&gt; sozinhos em uma linha&lt;/td&gt;&lt;td&gt;uma linha horizontal&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;dois espaços ou &lt;code&gt;\&lt;/code&gt; no fim de uma linha&lt;/td&gt;&lt;td&gt;uma quebra de linha dentro do parágrafo&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;h3&gt;O que não é exibido&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Caixas de tarefa (&lt;code&gt;- [ ] to do&lt;/code&gt;) continuam como texto literal: os colchetes aparecem como foram digitados.&lt;/li&gt;
&lt;li&gt;Notas de rodapé (&lt;code&gt;[^1]&lt;/code&gt;) continuam como texto literal.&lt;/li&gt;
&lt;li&gt;Imagens (&lt;code&gt;![description](picture.png)&lt;/code&gt;) mostram sua descrição, não a imagem.&lt;/li&gt;
&lt;li&gt;Endereços da web soltos não viram links; coloque-os entre &lt;code&gt;&amp;lt;&amp;gt;&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;HTML escrito no texto fica de fora da pré-visualização; as exportações para HTML e PDF o repassam como foi escrito.&lt;/li&gt;
&lt;li&gt;Metadados iniciais (front matter), fórmulas matemáticas e diagramas não têm significado próprio aqui.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Markdown Reference</source>
        <translation>Referência de Markdown</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>PandocMenu</name>
    <message>
        <source>%1 (needs pandoc)</source>
        <translation>%1 (requer pandoc)</translation>
    </message>
    <message>
        <source>Install pandoc to export this format.</source>
        <translation>Instale o pandoc para exportar neste formato.</translation>
    </message>
</context>
<context>
    <name>PandocRun</name>
    <message>
        <source>pandoc could not be started (%1)</source>
        <translation>não foi possível iniciar o pandoc (%1)</translation>
    </message>
    <message>
        <source>pandoc did not finish within a second</source>
        <translation>o pandoc não terminou em um segundo</translation>
    </message>
    <message>
        <source>pandoc did not finish within %1 seconds</source>
        <translation>o pandoc não terminou em %1 segundos</translation>
    </message>
    <message>
        <source>pandoc is not installed</source>
        <translation>o pandoc não está instalado</translation>
    </message>
    <message>
        <source>pandoc stopped unexpectedly</source>
        <translation>o pandoc parou inesperadamente</translation>
    </message>
    <message>
        <source>pandoc stopped unexpectedly: %1</source>
        <translation>o pandoc parou inesperadamente: %1</translation>
    </message>
    <message>
        <source>pandoc ended with status %1</source>
        <translation>o pandoc terminou com o status %1</translation>
    </message>
    <message>
        <source>pandoc wrote nothing</source>
        <translation>o pandoc não gravou nada</translation>
    </message>
</context>
<context>
    <name>PasteMenu</name>
    <message>
        <source>Paste as Markdown</source>
        <translation>Colar como Markdown</translation>
    </message>
    <message>
        <source>Paste as Markdown (needs pandoc)</source>
        <translation>Colar como Markdown (requer pandoc)</translation>
    </message>
</context>
<context>
    <name>ShortcutsList</name>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Next word</source>
        <translation>Próxima palavra</translation>
    </message>
    <message>
        <source>Previous word</source>
        <translation>Palavra anterior</translation>
    </message>
    <message>
        <source>Start of line</source>
        <translation>Início da linha</translation>
    </message>
    <message>
        <source>End of line</source>
        <translation>Fim da linha</translation>
    </message>
    <message>
        <source>First character of line</source>
        <translation>Primeiro caractere da linha</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Primeira linha</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Última linha</translation>
    </message>
    <message>
        <source>Insert before the cursor</source>
        <translation>Inserir antes do cursor</translation>
    </message>
    <message>
        <source>Insert after the cursor</source>
        <translation>Inserir depois do cursor</translation>
    </message>
    <message>
        <source>Insert at the end of the line</source>
        <translation>Inserir no fim da linha</translation>
    </message>
    <message>
        <source>Insert at the start of the line</source>
        <translation>Inserir no início da linha</translation>
    </message>
    <message>
        <source>New line below</source>
        <translation>Nova linha abaixo</translation>
    </message>
    <message>
        <source>New line above</source>
        <translation>Nova linha acima</translation>
    </message>
    <message>
        <source>Delete character</source>
        <translation>Excluir caractere</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Excluir linha</translation>
    </message>
    <message>
        <source>Copy line</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Paste below</source>
        <translation>Colar abaixo</translation>
    </message>
    <message>
        <source>Paste above</source>
        <translation>Colar acima</translation>
    </message>
    <message>
        <source>Delete to end of line</source>
        <translation>Excluir até o fim da linha</translation>
    </message>
    <message>
        <source>Change to end of line</source>
        <translation>Alterar até o fim da linha</translation>
    </message>
    <message>
        <source>Join lines</source>
        <translation>Juntar linhas</translation>
    </message>
    <message>
        <source>Change line</source>
        <translation>Alterar linha</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Back to Normal mode</source>
        <translation>Voltar ao modo Normal</translation>
    </message>
    <message>
        <source>Select (Visual mode); the Format commands act on the selection</source>
        <translation>Selecionar (modo Visual); os comandos de Formatar agem sobre a seleção</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Excluir a seleção</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copiar a seleção</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edição</translation>
    </message>
    <message>
        <source>Indent, or nest a list item</source>
        <translation>Aumentar recuo, ou aninhar um item de lista</translation>
    </message>
    <message>
        <source>Outdent, or bring a list item out</source>
        <translation>Diminuir recuo, ou desaninhar um item de lista</translation>
    </message>
    <message>
        <source>Continue a list or quote</source>
        <translation>Continuar uma lista ou citação</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Abas</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Modal mode (Normal)</source>
        <translation>Edição modal (Normal)</translation>
    </message>
    <message>
        <source>Repeat: a count before the command</source>
        <translation>Repetir: um número antes do comando</translation>
    </message>
    <message>
        <source>Modal mode (Insert)</source>
        <translation>Edição modal (Inserção)</translation>
    </message>
    <message>
        <source>Modal mode (Visual)</source>
        <translation>Edição modal (Visual)</translation>
    </message>
    <message>
        <source>Stretch the selection: the motions of Normal mode</source>
        <translation>Estender a seleção: os movimentos do modo Normal</translation>
    </message>
</context>
<context>
    <name>TabShortcuts</name>
    <message>
        <source>Switch to tab 1 to 9</source>
        <translation>Ir para a aba 1 a 9</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fechar aba</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Aba anterior</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Próxima aba</translation>
    </message>
</context>
<context>
    <name>WritingMenu</name>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus On</source>
        <translation>Focar em</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Parágrafo</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Typewriter Scrolling</source>
        <translation>Rolagem de máquina de escrever</translation>
    </message>
    <message>
        <source>Reading Column</source>
        <translation>Coluna de leitura</translation>
    </message>
    <message>
        <source>Distraction-Free</source>
        <translation>Sem distrações</translation>
    </message>
</context>
<context>
    <name>lumen</name>
    <message>
        <source>the link has no destination</source>
        <translation>o link não tem destino</translation>
    </message>
    <message>
        <source>relative links to files are not opened</source>
        <translation>links relativos para arquivos não são abertos</translation>
    </message>
    <message>
        <source>links to local files are not opened</source>
        <translation>links para arquivos locais não são abertos</translation>
    </message>
    <message>
        <source>%1: links are not opened</source>
        <translation>links “%1:” não são abertos</translation>
    </message>
    <message>
        <source>the address is not valid</source>
        <translation>o endereço não é válido</translation>
    </message>
    <message>
        <source>the address has no host</source>
        <translation>o endereço não tem host</translation>
    </message>
    <message>
        <source>the address has no recipient</source>
        <translation>o endereço não tem destinatário</translation>
    </message>
    <message>
        <source>only web (http, https) and mail (mailto) links are opened, not %1:</source>
        <translation>só são abertos links da web (http, https) e de e-mail (mailto), não %1:</translation>
    </message>
    <message>
        <source>Word document exported!</source>
        <translation>Documento do Word exportado!</translation>
    </message>
    <message>
        <source>Exporting Word document…</source>
        <translation>Exportando documento do Word…</translation>
    </message>
    <message>
        <source>Export as Word</source>
        <translation>Exportar como Word</translation>
    </message>
    <message>
        <source>Export as Word…</source>
        <translation>Exportar como Word…</translation>
    </message>
    <message>
        <source>OpenDocument exported!</source>
        <translation>OpenDocument exportado!</translation>
    </message>
    <message>
        <source>Exporting OpenDocument…</source>
        <translation>Exportando OpenDocument…</translation>
    </message>
    <message>
        <source>Export as OpenDocument</source>
        <translation>Exportar como OpenDocument</translation>
    </message>
    <message>
        <source>Export as OpenDocument…</source>
        <translation>Exportar como OpenDocument…</translation>
    </message>
    <message>
        <source>EPUB exported!</source>
        <translation>EPUB exportado!</translation>
    </message>
    <message>
        <source>Exporting EPUB…</source>
        <translation>Exportando EPUB…</translation>
    </message>
    <message>
        <source>Export as EPUB</source>
        <translation>Exportar como EPUB</translation>
    </message>
    <message>
        <source>Export as EPUB…</source>
        <translation>Exportar como EPUB…</translation>
    </message>
    <message>
        <source>pandoc is not installed</source>
        <translation>o pandoc não está instalado</translation>
    </message>
    <message>
        <source>pandoc&apos;s reading of the document could not be used</source>
        <translation>não foi possível usar a leitura do documento feita pelo pandoc</translation>
    </message>
</context>
<context>
    <name>lumen::AboutView</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>About Lumenpad</source>
        <translation>Sobre o Lumenpad</translation>
    </message>
</context>
<context>
    <name>lumen::CloseQuit</name>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Suas alterações serão perdidas se você não salvá-las.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Salvar as alterações?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Salvar as alterações em “%1”?</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentFile</name>
    <message>
        <source>No such file</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>É um socket, não um arquivo</translation>
    </message>
    <message>
        <source>It is larger than 64 MiB</source>
        <translation>É maior que 64 MiB</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>É um pipe nomeado, não um arquivo</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>É um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Nenhum nome de arquivo</translation>
    </message>
    <message>
        <source>Not valid UTF-8 text</source>
        <translation>Não é um texto UTF-8 válido</translation>
    </message>
    <message>
        <source>It has more than %1 lines</source>
        <translation>Tem mais de %1 linhas</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentOpener</name>
    <message>
        <source>Opening %1…</source>
        <translation>Abrindo %1…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not open %1: The file is on another computer</source>
        <translation>Não foi possível abrir %1: o arquivo está em outro computador</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentSaver</name>
    <message>
        <source>Saved!</source>
        <translation>Salvo!</translation>
    </message>
    <message>
        <source>“%1” changed on disk since it was opened here.</source>
        <translation>“%1” foi alterado no disco desde que foi aberto aqui.</translation>
    </message>
    <message>
        <source>Overwrite replaces what is on disk now with this tab&apos;s text.</source>
        <translation>“Sobrescrever” substitui o que está no disco pelo texto desta aba.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Falha ao salvar: %1</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentWriter</name>
    <message>
        <source>It is a folder</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>A pasta não existe</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Níveis demais de links simbólicos</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>O arquivo é somente leitura</translation>
    </message>
    <message>
        <source>The file was replaced while saving</source>
        <translation>O arquivo foi substituído durante o salvamento</translation>
    </message>
    <message>
        <source>No safety copy could be made: %1</source>
        <translation>Não foi possível criar uma cópia de segurança: %1</translation>
    </message>
    <message>
        <source>%1; the old content is kept in %2</source>
        <translation>%1; o conteúdo anterior foi mantido em %2</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Nenhum nome de arquivo</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>A pasta é somente leitura</translation>
    </message>
</context>
<context>
    <name>lumen::Export</name>
    <message>
        <source>Not copied</source>
        <translation>Não copiado</translation>
    </message>
    <message>
        <source>Copying Preview…</source>
        <translation>Copiando a pré-visualização…</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>Copiado para a área de transferência!</translation>
    </message>
    <message>
        <source>%1: “%2” is still opening</source>
        <translation>%1: “%2” ainda está sendo aberto</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>Não exportado</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Falha na exportação: %1</translation>
    </message>
    <message>
        <source>HTML exported!</source>
        <translation>HTML exportado!</translation>
    </message>
    <message>
        <source>Exporting HTML…</source>
        <translation>Exportando HTML…</translation>
    </message>
    <message>
        <source>PDF export failed: %1</source>
        <translation>Falha na exportação para PDF: %1</translation>
    </message>
    <message>
        <source>Invalid destination path</source>
        <translation>Caminho de destino inválido</translation>
    </message>
    <message>
        <source>Failed to write PDF data to file</source>
        <translation>Não foi possível gravar os dados do PDF no arquivo</translation>
    </message>
    <message>
        <source>PDF exported!</source>
        <translation>PDF exportado!</translation>
    </message>
    <message>
        <source>Exporting PDF…</source>
        <translation>Exportando PDF…</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Exportar como HTML</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
</context>
<context>
    <name>lumen::LoadedPdfRenderer</name>
    <message>
        <source>the engine could not be set up</source>
        <translation>não foi possível preparar o mecanismo</translation>
    </message>
    <message>
        <source>The PDF renderer is not installed (%1 was not found)</source>
        <translation>O renderizador de PDF não está instalado (%1 não foi encontrado)</translation>
    </message>
    <message>
        <source>The PDF renderer could not be loaded: %1</source>
        <translation>Não foi possível carregar o renderizador de PDF: %1</translation>
    </message>
    <message>
        <source>The PDF renderer does not run as the root user unless QTWEBENGINE_DISABLE_SANDBOX=1 is set</source>
        <translation>O renderizador de PDF não é executado como usuário root, a menos que QTWEBENGINE_DISABLE_SANDBOX=1 esteja definido</translation>
    </message>
</context>
<context>
    <name>lumen::LumenApp</name>
    <message>
        <source>About Lumenpad</source>
        <translation>Sobre o Lumenpad</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Quit Lumenpad</source>
        <translation>Sair do Lumenpad</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fechar aba</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Exportar como PDF…</translation>
    </message>
    <message>
        <source>Export as HTML…</source>
        <translation>Exportar como HTML…</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copy Preview</source>
        <translation>Copiar pré-visualização</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Toggle Dark Mode</source>
        <translation>Alternar modo escuro</translation>
    </message>
    <message>
        <source>Toggle Preview Mode</source>
        <translation>Alternar modo de pré-visualização</translation>
    </message>
    <message>
        <source>Toggle Vim Mode</source>
        <translation>Alternar modo Vim</translation>
    </message>
    <message>
        <source>Go to Heading…</source>
        <translation>Ir para o título…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Could not add “%1” to the dictionary: the personal word list could not be written. It is ignored until Lumenpad quits.</source>
        <translation>Não foi possível adicionar “%1” ao dicionário: a lista pessoal de palavras não pôde ser gravada. A palavra será ignorada até o Lumenpad ser fechado.</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Localizar…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Substituir…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Localizar próxima</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Localizar anterior</translation>
    </message>
    <message>
        <source>Smart Punctuation</source>
        <translation>Pontuação inteligente</translation>
    </message>
    <message>
        <source>Next Misspelling</source>
        <translation>Próximo erro de ortografia</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>lumen::MainWindow</name>
    <message>
        <source>Link not opened: %1</source>
        <translation>Link não aberto: %1</translation>
    </message>
    <message>
        <source>no heading “#%1” in this document</source>
        <translation>nenhum título “#%1” neste documento</translation>
    </message>
    <message>
        <source>no program to open %1</source>
        <translation>nenhum programa para abrir %1</translation>
    </message>
</context>
<context>
    <name>lumen::OutlinePopup</name>
    <message>
        <source>Go to heading</source>
        <translation>Ir para o título</translation>
    </message>
    <message>
        <source>No headings</source>
        <translation>Nenhum título</translation>
    </message>
    <message>
        <source>No matching headings</source>
        <translation>Nenhum título correspondente</translation>
    </message>
</context>
<context>
    <name>lumen::PreviewView</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
</context>
<context>
    <name>lumen::Recovery</name>
    <message>
        <source>Unsaved work is not protected from crashes: %1</source>
        <translation>O trabalho não salvo não está protegido contra travamentos: %1</translation>
    </message>
    <message numerus="yes">
        <source>Recovered %n unsaved document(s)</source>
        <translation>
            <numerusform>%n documento não salvo recuperado</numerusform>
            <numerusform>%n documentos não salvos recuperados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recovery file(s) too large to open were left in %1</source>
        <translation>
            <numerusform>%n arquivo de recuperação grande demais para abrir foi deixado em %1</numerusform>
            <numerusform>%n arquivos de recuperação grandes demais para abrir foram deixados em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged recovery file(s) were set aside in %1</source>
        <translation>
            <numerusform>%n arquivo de recuperação danificado foi separado em %1</numerusform>
            <numerusform>%n arquivos de recuperação danificados foram separados em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more wait in %1 for the next start</source>
        <translation>
            <numerusform>Mais %n aguarda em %1 a próxima inicialização</numerusform>
            <numerusform>Mais %n aguardam em %1 a próxima inicialização</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message numerus="yes">
        <source>: %1 and %n older</source>
        <translation>
            <numerusform>: %1 e %n mais antigo</numerusform>
            <numerusform>: %1 e %n mais antigos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::RecoveryFolder</name>
    <message>
        <source>it is a link</source>
        <translation>é um link</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertence a outro usuário</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>Não é possível criar %1</translation>
    </message>
</context>
<context>
    <name>lumen::SearchBar</name>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Previous match (Shift+Enter, Shift+F3)</source>
        <translation>Ocorrência anterior (Shift+Enter, Shift+F3)</translation>
    </message>
    <message>
        <source>Next match (Enter, F3)</source>
        <translation>Próxima ocorrência (Enter, F3)</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace this match (Enter)</source>
        <translation>Substituir esta ocorrência (Enter)</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Substituir tudo</translation>
    </message>
    <message>
        <source>Replace every match</source>
        <translation>Substituir todas as ocorrências</translation>
    </message>
    <message>
        <source>1 replaced</source>
        <translation>1 substituída</translation>
    </message>
    <message numerus="yes">
        <source>%1 replaced</source>
        <translation>
            <numerusform>%1 substituída</numerusform>
            <numerusform>%1 substituídas</numerusform>
        </translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 ocorrência</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 ocorrência</numerusform>
            <numerusform>%1 ocorrências</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::SpellOverlay</name>
    <message>
        <source>No Suggestions</source>
        <translation>Nenhuma sugestão</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Adicionar ao dicionário</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>lumen::SpellingMenu</name>
    <message>
        <source>Check Spelling</source>
        <translation>Verificar ortografia</translation>
    </message>
    <message>
        <source>Spelling Language</source>
        <translation>Idioma do corretor</translation>
    </message>
    <message>
        <source>Check Spelling (no dictionary installed)</source>
        <translation>Verificar ortografia (nenhum dicionário instalado)</translation>
    </message>
    <message>
        <source>Install a Hunspell dictionary, such as hunspell-en-us, to check spelling.</source>
        <translation>Instale um dicionário do Hunspell, como hunspell-pt-br, para verificar a ortografia.</translation>
    </message>
</context>
<context>
    <name>lumen::StatusBar</name>
    <message>
        <source>INSERT</source>
        <translation>INSERÇÃO</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <translation>Lin. %1, col. %2</translation>
    </message>
    <message>
        <source>VISUAL</source>
        <translation>VISUAL</translation>
    </message>
</context>
<context>
    <name>lumen::TabDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>lumen::TextCountsLabel</name>
    <message>
        <source>%1 of 1 word</source>
        <translation>%1 de 1 palavra</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 words</source>
        <translation>
            <numerusform>%1 de %2 palavra</numerusform>
            <numerusform>%1 de %2 palavras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters, not counting spaces</source>
        <translation>
            <numerusform>%1 de %2 caractere, sem contar espaços</numerusform>
            <numerusform>%1 de %2 caracteres, sem contar espaços</numerusform>
        </translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 palavra</translation>
    </message>
    <message numerus="yes">
        <source>%1 words</source>
        <translation>
            <numerusform>%1 palavra</numerusform>
            <numerusform>%1 palavras</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters, not counting spaces</source>
        <translation>
            <numerusform>%1 caractere, sem contar espaços</numerusform>
            <numerusform>%1 caracteres, sem contar espaços</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::Toast</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>lumen::Updater</name>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>The update feed is larger than %1.</source>
        <translation>O feed de atualizações é maior que %1.</translation>
    </message>
    <message>
        <source>The update feed is empty.</source>
        <translation>O feed de atualizações está vazio.</translation>
    </message>
    <message>
        <source>The update feed is not valid JSON (%1 at byte %2).</source>
        <translation>O feed de atualizações não é um JSON válido (%1 no byte %2).</translation>
    </message>
    <message>
        <source>The update feed is not a JSON object.</source>
        <translation>O feed de atualizações não é um objeto JSON.</translation>
    </message>
    <message>
        <source>The update feed has no &quot;version&quot; text.</source>
        <translation>O feed de atualizações não tem o texto “version”.</translation>
    </message>
    <message>
        <source>The update feed&apos;s version is not a release number such as 1.3.0.</source>
        <translation>A versão do feed de atualizações não é um número de versão como 1.3.0.</translation>
    </message>
    <message>
        <source>The update feed has no &quot;url&quot; text.</source>
        <translation>O feed de atualizações não tem o texto “url”.</translation>
    </message>
    <message>
        <source>The update feed&apos;s download address is not an http(s) web address.</source>
        <translation>O endereço de download do feed de atualizações não é um endereço web http(s).</translation>
    </message>
    <message>
        <source>This build does not know its own version.</source>
        <translation>Esta compilação não conhece a própria versão.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 segundo</numerusform>
            <numerusform>%1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The update server refused the connection.</source>
        <translation>O servidor de atualizações recusou a conexão.</translation>
    </message>
    <message>
        <source>The update server %1 could not be found.</source>
        <translation>O servidor de atualizações %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>A conexão com o servidor de atualizações expirou.</translation>
    </message>
    <message>
        <source>A secure connection to the update server failed: %1</source>
        <translation>Falha na conexão segura com o servidor de atualizações: %1</translation>
    </message>
    <message>
        <source>The update server answered HTTP %1%2.</source>
        <translation>O servidor de atualizações respondeu HTTP %1%2.</translation>
    </message>
    <message>
        <source>The update server could not be reached: %1</source>
        <translation>Não foi possível acessar o servidor de atualizações: %1</translation>
    </message>
    <message>
        <source>The update server did not answer within %1.</source>
        <translation>O servidor de atualizações não respondeu em %1.</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed: updates are checked over HTTPS only.</source>
        <translation>O endereço de atualização %1 não é permitido: as atualizações são verificadas somente por HTTPS.</translation>
    </message>
    <message>
        <source>The update server redirected too many times.</source>
        <translation>O servidor de atualizações redirecionou vezes demais.</translation>
    </message>
    <message>
        <source>The update server redirected to %1, which is not an HTTPS address.</source>
        <translation>O servidor de atualizações redirecionou para %1, que não é um endereço HTTPS.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Lumenpad is up to date.</source>
        <translation>O Lumenpad está atualizado.</translation>
    </message>
    <message>
        <source>You have version %1; the newest release is %2.</source>
        <translation>Você tem a versão %1; a mais recente é a %2.</translation>
    </message>
    <message>
        <source>Lumenpad %1 is available.</source>
        <translation>O Lumenpad %1 está disponível.</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Você tem a versão %1.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>Baixar…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Não foi possível verificar atualizações.</translation>
    </message>
</context>
<context>
    <name>lumen::WebEnginePdfRenderer</name>
    <message>
        <source>The renderer did not finish in time</source>
        <translation>O renderizador não terminou a tempo</translation>
    </message>
    <message>
        <source>The renderer stopped unexpectedly</source>
        <translation>O renderizador parou inesperadamente</translation>
    </message>
    <message>
        <source>The renderer could not start</source>
        <translation>Não foi possível iniciar o renderizador</translation>
    </message>
    <message>
        <source>The document could not be prepared: %1</source>
        <translation>Não foi possível preparar o documento: %1</translation>
    </message>
    <message>
        <source>The document could not be laid out</source>
        <translation>Não foi possível diagramar o documento</translation>
    </message>
    <message>
        <source>Printing returned no data</source>
        <translation>A impressão não retornou dados</translation>
    </message>
    <message>
        <source>The document is too long for a single page</source>
        <translation>O documento é longo demais para uma única página</translation>
    </message>
    <message>
        <source>The laid-out document could not be measured</source>
        <translation>Não foi possível medir o documento diagramado</translation>
    </message>
    <message>
        <source>The document did not fit on a single page</source>
        <translation>O documento não coube em uma única página</translation>
    </message>
</context>
</TS>
