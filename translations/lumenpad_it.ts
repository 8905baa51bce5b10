<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>FormatMenu</name>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Codice in linea</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Titolo 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Titolo 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Titolo 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Titolo 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Titolo 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Titolo 6</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragrafo</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Elenco puntato</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Elenco numerato</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citazione</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blocco di codice</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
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
        <translation>&lt;h2&gt;Markdown in Lumenpad&lt;/h2&gt;
&lt;p&gt;Lumenpad legge CommonMark con le tabelle e il barrato di GitHub. L’anteprima, le esportazioni HTML e PDF e «Copia anteprima» mostrano tutti la stessa cosa.&lt;/p&gt;
&lt;h3&gt;Cosa viene visualizzato&lt;/h3&gt;
&lt;table cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;# Title&lt;/code&gt; &amp;hellip; &lt;code&gt;###### Title&lt;/code&gt;, o una riga sottolineata con &lt;code&gt;===&lt;/code&gt; o &lt;code&gt;---&lt;/code&gt;&lt;/td&gt;&lt;td&gt;titoli, livelli da 1 a 6&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;*italic*&lt;/code&gt; o &lt;code&gt;_italic_&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;i&gt;corsivo&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;**bold**&lt;/code&gt; o &lt;code&gt;__bold__&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;grassetto&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;~~struck~~&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;s&gt;barrato&lt;/s&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;`code`&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;code&gt;code&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;[text](https://example.org)&lt;/code&gt;, &lt;code&gt;&amp;lt;https://example.org&amp;gt;&lt;/code&gt;&lt;/td&gt;&lt;td&gt;link&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;- item&lt;/code&gt;, &lt;code&gt;* item&lt;/code&gt;, &lt;code&gt;+ item&lt;/code&gt;, &lt;code&gt;1. item&lt;/code&gt;&lt;/td&gt;&lt;td&gt;elenchi; rientra una voce sotto il testo di quella precedente per annidarla (lo fa Tab)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;&amp;gt; quoted&lt;/code&gt;&lt;/td&gt;&lt;td&gt;citazioni, annidate con &lt;code&gt;&amp;gt; &amp;gt;&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;righe &lt;code&gt;```&lt;/code&gt; attorno al codice, o codice rientrato di quattro spazi&lt;/td&gt;&lt;td&gt;blocchi di codice&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;| a | b |&lt;/code&gt; sopra &lt;code&gt;|---|:-:|&lt;/code&gt;&lt;/td&gt;&lt;td&gt;tabelle, con allineamento delle colonne&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;---&lt;/code&gt;, &lt;code&gt;***&lt;/code&gt; da soli su una riga&lt;/td&gt;&lt;td&gt;una linea orizzontale&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;due spazi o &lt;code&gt;\&lt;/code&gt; a fine riga&lt;/td&gt;&lt;td&gt;un a capo all’interno del paragrafo&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;h3&gt;Cosa non viene visualizzato&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Le caselle delle attività (&lt;code&gt;- [ ] to do&lt;/code&gt;) restano testo letterale: le parentesi appaiono come sono state digitate.&lt;/li&gt;
&lt;li&gt;Le note a piè di pagina (&lt;code&gt;[^1]&lt;/code&gt;) restano testo letterale.&lt;/li&gt;
&lt;li&gt;Le immagini (&lt;code&gt;![description](picture.png)&lt;/code&gt;) mostrano la loro descrizione, non l’immagine.&lt;/li&gt;
&lt;li&gt;Gli indirizzi web semplici non diventano link; racchiudili tra &lt;code&gt;&amp;lt;&amp;gt;&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;L’HTML scritto nel testo viene escluso dall’anteprima; le esportazioni HTML e PDF lo trasmettono così com’è scritto.&lt;/li&gt;
&lt;li&gt;Front matter, formule matematiche e diagrammi qui non hanno un significato proprio.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Markdown Reference</source>
        <translation>Riferimento Markdown</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
</context>
<context>
    <name>PandocMenu</name>
    <message>
        <source>%1 (needs pandoc)</source>
        <translation>%1 (richiede pandoc)</translation>
    </message>
    <message>
        <source>Install pandoc to export this format.</source>
        <translation>Installa pandoc per esportare in questo formato.</translation>
    </message>
</context>
<context>
    <name>PandocRun</name>
    <message>
        <source>pandoc could not be started (%1)</source>
        <translation>impossibile avviare pandoc (%1)</translation>
    </message>
    <message>
        <source>pandoc did not finish within a second</source>
        <translation>pandoc non ha finito entro un secondo</translation>
    </message>
    <message>
        <source>pandoc did not finish within %1 seconds</source>
        <translation>pandoc non ha finito entro %1 secondi</translation>
    </message>
    <message>
        <source>pandoc is not installed</source>
        <translation>pandoc non è installato</translation>
    </message>
    <message>
        <source>pandoc stopped unexpectedly</source>
        <translation>pandoc si è arrestato inaspettatamente</translation>
    </message>
    <message>
        <source>pandoc stopped unexpectedly: %1</source>
        <translation>pandoc si è arrestato inaspettatamente: %1</translation>
    </message>
    <message>
        <source>pandoc ended with status %1</source>
        <translation>pandoc è terminato con lo stato %1</translation>
    </message>
    <message>
        <source>pandoc wrote nothing</source>
        <translation>pandoc non ha scritto nulla</translation>
    </message>
</context>
<context>
    <name>PasteMenu</name>
    <message>
        <source>Paste as Markdown</source>
        <translation>Incolla come Markdown</translation>
    </message>
    <message>
        <source>Paste as Markdown (needs pandoc)</source>
        <translation>Incolla come Markdown (richiede pandoc)</translation>
    </message>
</context>
<context>
    <name>ShortcutsList</name>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Next word</source>
        <translation>Parola successiva</translation>
    </message>
    <message>
        <source>Previous word</source>
        <translation>Parola precedente</translation>
    </message>
    <message>
        <source>Start of line</source>
        <translation>Inizio riga</translation>
    </message>
    <message>
        <source>End of line</source>
        <translation>Fine riga</translation>
    </message>
    <message>
        <source>First character of line</source>
        <translation>Primo carattere della riga</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Prima riga</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Ultima riga</translation>
    </message>
    <message>
        <source>Insert before the cursor</source>
        <translation>Inserisci prima del cursore</translation>
    </message>
    <message>
        <source>Insert after the cursor</source>
        <translation>Inserisci dopo il cursore</translation>
    </message>
    <message>
        <source>Insert at the end of the line</source>
        <translation>Inserisci a fine riga</translation>
    </message>
    <message>
        <source>Insert at the start of the line</source>
        <translation>Inserisci a inizio riga</translation>
    </message>
    <message>
        <source>New line below</source>
        <translation>Nuova riga sotto</translation>
    </message>
    <message>
        <source>New line above</source>
        <translation>Nuova riga sopra</translation>
    </message>
    <message>
        <source>Delete character</source>
        <translation>Elimina carattere</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Elimina riga</translation>
    </message>
    <message>
        <source>Copy line</source>
        <translation>Copia riga</translation>
    </message>
    <message>
        <source>Paste below</source>
        <translation>Incolla sotto</translation>
    </message>
    <message>
        <source>Paste above</source>
        <translation>Incolla sopra</translation>
    </message>
    <message>
        <source>Delete to end of line</source>
        <translation>Elimina fino a fine riga</translation>
    </message>
    <message>
        <source>Change to end of line</source>
        <translation>Cambia fino a fine riga</translation>
    </message>
    <message>
        <source>Join lines</source>
        <translation>Unisci righe</translation>
    </message>
    <message>
        <source>Change line</source>
        <translation>Cambia riga</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Back to Normal mode</source>
        <translation>Torna alla modalità Normale</translation>
    </message>
    <message>
        <source>Select (Visual mode); the Format commands act on the selection</source>
        <translation>Seleziona (modalità Visuale); i comandi di Formato agiscono sulla selezione</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Elimina la selezione</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copia la selezione</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Indent, or nest a list item</source>
        <translation>Aumenta rientro, o annida una voce di elenco</translation>
    </message>
    <message>
        <source>Outdent, or bring a list item out</source>
        <translation>Riduci rientro, o porta fuori una voce di elenco</translation>
    </message>
    <message>
        <source>Continue a list or quote</source>
        <translation>Continua un elenco o una citazione</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Schede</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>Modal mode (Normal)</source>
        <translation>Modifica modale (Normale)</translation>
    </message>
    <message>
        <source>Repeat: a count before the command</source>
        <translation>Ripetizione: un numero prima del comando</translation>
    </message>
    <message>
        <source>Modal mode (Insert)</source>
        <translation>Modifica modale (Inserimento)</translation>
    </message>
    <message>
        <source>Modal mode (Visual)</source>
        <translation>Modifica modale (Visuale)</translation>
    </message>
    <message>
        <source>Stretch the selection: the motions of Normal mode</source>
        <translation>Estendi la selezione: i movimenti della modalità Normale</translation>
    </message>
</context>
<context>
    <name>TabShortcuts</name>
    <message>
        <source>Switch to tab 1 to 9</source>
        <translation>Passa alla scheda da 1 a 9</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Chiudi scheda</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Scheda precedente</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Scheda successiva</translation>
    </message>
</context>
<context>
    <name>WritingMenu</name>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Focus On</source>
        <translation>Metti a fuoco</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragrafo</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Frase</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Typewriter Scrolling</source>
        <translation>Scorrimento macchina da scrivere</translation>
    </message>
    <message>
        <source>Reading Column</source>
        <translation>Colonna di lettura</translation>
    </message>
    <message>
        <source>Distraction-Free</source>
        <translation>Senza distrazioni</translation>
    </message>
</context>
<context>
    <name>lumen</name>
    <message>
        <source>the link has no destination</source>
        <translation>il link non ha una destinazione</translation>
    </message>
    <message>
        <source>relative links to files are not opened</source>
        <translation>i link relativi a file non vengono aperti</translation>
    </message>
    <message>
        <source>links to local files are not opened</source>
        <translation>i link a file locali non vengono aperti</translation>
    </message>
    <message>
        <source>%1: links are not opened</source>
        <translation>i link «%1:» non vengono aperti</translation>
    </message>
    <message>
        <source>the address is not valid</source>
        <translation>l’indirizzo non è valido</translation>
    </message>
    <message>
        <source>the address has no host</source>
        <translation>l’indirizzo non ha un host</translation>
    </message>
    <message>
        <source>the address has no recipient</source>
        <translation>l’indirizzo non ha un destinatario</translation>
    </message>
    <message>
        <source>only web (http, https) and mail (mailto) links are opened, not %1:</source>
        <translation>vengono aperti solo i link web (http, https) e di posta (mailto), non %1:</translation>
    </message>
    <message>
        <source>Word document exported!</source>
        <translation>Documento Word esportato!</translation>
    </message>
    <message>
        <source>Exporting Word document…</source>
        <translation>Esportazione documento Word…</translation>
    </message>
    <message>
        <source>Export as Word</source>
        <translation>Esporta come Word</translation>
    </message>
    <message>
        <source>Export as Word…</source>
        <translation>Esporta come Word…</translation>
    </message>
    <message>
        <source>OpenDocument exported!</source>
        <translation>OpenDocument esportato!</translation>
    </message>
    <message>
        <source>Exporting OpenDocument…</source>
        <translation>Esportazione OpenDocument…</translation>
    </message>
    <message>
        <source>Export as OpenDocument</source>
        <translation>Esporta come OpenDocument</translation>
    </message>
    <message>
        <source>Export as OpenDocument…</source>
        <translation>Esporta come OpenDocument…</translation>
    </message>
    <message>
        <source>EPUB exported!</source>
        <translation>EPUB esportato!</translation>
    </message>
    <message>
        <source>Exporting EPUB…</source>
        <translation>Esportazione EPUB…</translation>
    </message>
    <message>
        <source>Export as EPUB</source>
        <translation>Esporta come EPUB</translation>
    </message>
    <message>
        <source>Export as EPUB…</source>
        <translation>Esporta come EPUB…</translation>
    </message>
    <message>
        <source>pandoc is not installed</source>
        <translation>pandoc non è installato</translation>
    </message>
    <message>
        <source>pandoc&apos;s reading of the document could not be used</source>
        <translation>impossibile usare la lettura del documento fatta da pandoc</translation>
    </message>
</context>
<context>
    <name>lumen::AboutView</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>About Lumenpad</source>
        <translation>Informazioni su Lumenpad</translation>
    </message>
</context>
<context>
    <name>lumen::CloseQuit</name>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Le modifiche andranno perse se non vengono salvate.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Salvare le modifiche a «%1»?</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentFile</name>
    <message>
        <source>No such file</source>
        <translation>Il file non esiste</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Troppi livelli di collegamenti simbolici</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>È un socket, non un file</translation>
    </message>
    <message>
        <source>It is larger than 64 MiB</source>
        <translation>È più grande di 64 MiB</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>È una named pipe, non un file</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>È un dispositivo, non un file</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Nessun nome file</translation>
    </message>
    <message>
        <source>Not valid UTF-8 text</source>
        <translation>Non è testo UTF-8 valido</translation>
    </message>
    <message>
        <source>It has more than %1 lines</source>
        <translation>Ha più di %1 righe</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentOpener</name>
    <message>
        <source>Opening %1…</source>
        <translation>Apertura di %1…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Could not open %1: The file is on another computer</source>
        <translation>Impossibile aprire %1: il file si trova su un altro computer</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentSaver</name>
    <message>
        <source>Saved!</source>
        <translation>Salvato!</translation>
    </message>
    <message>
        <source>“%1” changed on disk since it was opened here.</source>
        <translation>«%1» è stato modificato sul disco da quando è stato aperto qui.</translation>
    </message>
    <message>
        <source>Overwrite replaces what is on disk now with this tab&apos;s text.</source>
        <translation>«Sovrascrivi» sostituisce il contenuto attuale sul disco con il testo di questa scheda.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Salvataggio non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentWriter</name>
    <message>
        <source>It is a folder</source>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>La cartella non esiste</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Troppi livelli di collegamenti simbolici</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Il file è di sola lettura</translation>
    </message>
    <message>
        <source>The file was replaced while saving</source>
        <translation>Il file è stato sostituito durante il salvataggio</translation>
    </message>
    <message>
        <source>No safety copy could be made: %1</source>
        <translation>Impossibile creare una copia di sicurezza: %1</translation>
    </message>
    <message>
        <source>%1; the old content is kept in %2</source>
        <translation>%1; il contenuto precedente è conservato in %2</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Nessun nome file</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>La cartella è di sola lettura</translation>
    </message>
</context>
<context>
    <name>lumen::Export</name>
    <message>
        <source>Not copied</source>
        <translation>Non copiato</translation>
    </message>
    <message>
        <source>Copying Preview…</source>
        <translation>Copia dell’anteprima…</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>Copiato negli appunti!</translation>
    </message>
    <message>
        <source>%1: “%2” is still opening</source>
        <translation>%1: «%2» è ancora in apertura</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>Non esportato</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Esportazione non riuscita: %1</translation>
    </message>
    <message>
        <source>HTML exported!</source>
        <translation>HTML esportato!</translation>
    </message>
    <message>
        <source>Exporting HTML…</source>
        <translation>Esportazione HTML…</translation>
    </message>
    <message>
        <source>PDF export failed: %1</source>
        <translation>Esportazione PDF non riuscita: %1</translation>
    </message>
    <message>
        <source>Invalid destination path</source>
        <translation>Percorso di destinazione non valido</translation>
    </message>
    <message>
        <source>Failed to write PDF data to file</source>
        <translation>Impossibile scrivere i dati PDF nel file</translation>
    </message>
    <message>
        <source>PDF exported!</source>
        <translation>PDF esportato!</translation>
    </message>
    <message>
        <source>Exporting PDF…</source>
        <translation>Esportazione PDF…</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Esporta come HTML</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Esporta come PDF</translation>
    </message>
</context>
<context>
    <name>lumen::LoadedPdfRenderer</name>
    <message>
        <source>the engine could not be set up</source>
        <translation>impossibile preparare il motore</translation>
    </message>
    <message>
        <source>The PDF renderer is not installed (%1 was not found)</source>
        <translation>Il renderer PDF non è installato (%1 non trovato)</translation>
    </message>
    <message>
        <source>The PDF renderer could not be loaded: %1</source>
        <translation>Impossibile caricare il renderer PDF: %1</translation>
    </message>
    <message>
        <source>The PDF renderer does not run as the root user unless QTWEBENGINE_DISABLE_SANDBOX=1 is set</source>
        <translation>Il motore di rendering PDF non viene eseguito come utente root a meno che non sia impostato QTWEBENGINE_DISABLE_SANDBOX=1</translation>
    </message>
</context>
<context>
    <name>lumen::LumenApp</name>
    <message>
        <source>About Lumenpad</source>
        <translation>Informazioni su Lumenpad</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit Lumenpad</source>
        <translation>Esci da Lumenpad</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Apri…</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Chiudi scheda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Esporta come PDF…</translation>
    </message>
    <message>
        <source>Export as HTML…</source>
        <translation>Esporta come HTML…</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Copy Preview</source>
        <translation>Copia anteprima</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Toggle Dark Mode</source>
        <translation>Attiva/disattiva modalità scura</translation>
    </message>
    <message>
        <source>Toggle Preview Mode</source>
        <translation>Attiva/disattiva modalità anteprima</translation>
    </message>
    <message>
        <source>Toggle Vim Mode</source>
        <translation>Attiva/disattiva modalità Vim</translation>
    </message>
    <message>
        <source>Go to Heading…</source>
        <translation>Vai al titolo…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensione reale</translation>
    </message>
    <message>
        <source>Could not add “%1” to the dictionary: the personal word list could not be written. It is ignored until Lumenpad quits.</source>
        <translation>Impossibile aggiungere «%1» al dizionario: non è stato possibile scrivere l’elenco personale di parole. Verrà ignorata fino alla chiusura di Lumenpad.</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Trova…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Sostituisci…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Trova precedente</translation>
    </message>
    <message>
        <source>Smart Punctuation</source>
        <translation>Punteggiatura intelligente</translation>
    </message>
    <message>
        <source>Next Misspelling</source>
        <translation>Errore ortografico successivo</translation>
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
        <translation>Link non aperto: %1</translation>
    </message>
    <message>
        <source>no heading “#%1” in this document</source>
        <translation>nessun titolo «#%1» in questo documento</translation>
    </message>
    <message>
        <source>no program to open %1</source>
        <translation>nessun programma per aprire %1</translation>
    </message>
</context>
<context>
    <name>lumen::OutlinePopup</name>
    <message>
        <source>Go to heading</source>
        <translation>Vai al titolo</translation>
    </message>
    <message>
        <source>No headings</source>
        <translation>Nessun titolo</translation>
    </message>
    <message>
        <source>No matching headings</source>
        <translation>Nessun titolo corrispondente</translation>
    </message>
</context>
<context>
    <name>lumen::PreviewView</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>lumen::Recovery</name>
    <message>
        <source>Unsaved work is not protected from crashes: %1</source>
        <translation>Il lavoro non salvato non è protetto dai crash: %1</translation>
    </message>
    <message numerus="yes">
        <source>Recovered %n unsaved document(s)</source>
        <translation>
            <numerusform>Recuperato %n documento non salvato</numerusform>
            <numerusform>Recuperati %n documenti non salvati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recovery file(s) too large to open were left in %1</source>
        <translation>
            <numerusform>%n file di ripristino troppo grande da aprire è stato lasciato in %1</numerusform>
            <numerusform>%n file di ripristino troppo grandi da aprire sono stati lasciati in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged recovery file(s) were set aside in %1</source>
        <translation>
            <numerusform>%n file di ripristino danneggiato è stato messo da parte in %1</numerusform>
            <numerusform>%n file di ripristino danneggiati sono stati messi da parte in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more wait in %1 for the next start</source>
        <translation>
            <numerusform>%n altro attende in %1 il prossimo avvio</numerusform>
            <numerusform>%n altri attendono in %1 il prossimo avvio</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message numerus="yes">
        <source>: %1 and %n older</source>
        <translation>
            <numerusform>: %1 e %n più vecchio</numerusform>
            <numerusform>: %1 e altri %n più vecchi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::RecoveryFolder</name>
    <message>
        <source>it is a link</source>
        <translation>è un collegamento</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>Impossibile creare %1</translation>
    </message>
</context>
<context>
    <name>lumen::SearchBar</name>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Previous match (Shift+Enter, Shift+F3)</source>
        <translation>Occorrenza precedente (Shift+Invio, Shift+F3)</translation>
    </message>
    <message>
        <source>Next match (Enter, F3)</source>
        <translation>Occorrenza successiva (Invio, F3)</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Chiudi (Esc)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Replace this match (Enter)</source>
        <translation>Sostituisci questa occorrenza (Invio)</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message>
        <source>Replace every match</source>
        <translation>Sostituisci tutte le occorrenze</translation>
    </message>
    <message>
        <source>1 replaced</source>
        <translation>1 sostituita</translation>
    </message>
    <message numerus="yes">
        <source>%1 replaced</source>
        <translation>
            <numerusform>%1 sostituita</numerusform>
            <numerusform>%1 sostituite</numerusform>
        </translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 occorrenza</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 occorrenza</numerusform>
            <numerusform>%1 occorrenze</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::SpellOverlay</name>
    <message>
        <source>No Suggestions</source>
        <translation>Nessun suggerimento</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Aggiungi al dizionario</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>lumen::SpellingMenu</name>
    <message>
        <source>Check Spelling</source>
        <translation>Controllo ortografico</translation>
    </message>
    <message>
        <source>Spelling Language</source>
        <translation>Lingua del controllo ortografico</translation>
    </message>
    <message>
        <source>Check Spelling (no dictionary installed)</source>
        <translation>Controllo ortografico (nessun dizionario installato)</translation>
    </message>
    <message>
        <source>Install a Hunspell dictionary, such as hunspell-en-us, to check spelling.</source>
        <translation>Installa un dizionario Hunspell, ad esempio hunspell-it, per controllare l’ortografia.</translation>
    </message>
</context>
<context>
    <name>lumen::StatusBar</name>
    <message>
        <source>INSERT</source>
        <translation>INSERIMENTO</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMALE</translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <translation>Riga %1, col. %2</translation>
    </message>
    <message>
        <source>VISUAL</source>
        <translation>VISUALE</translation>
    </message>
</context>
<context>
    <name>lumen::TabDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>lumen::TextCountsLabel</name>
    <message>
        <source>%1 of 1 word</source>
        <translation>%1 di 1 parola</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 words</source>
        <translation>
            <numerusform>%1 di %2 parola</numerusform>
            <numerusform>%1 di %2 parole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters, not counting spaces</source>
        <translation>
            <numerusform>%1 di %2 carattere, spazi esclusi</numerusform>
            <numerusform>%1 di %2 caratteri, spazi esclusi</numerusform>
        </translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 parola</translation>
    </message>
    <message numerus="yes">
        <source>%1 words</source>
        <translation>
            <numerusform>%1 parola</numerusform>
            <numerusform>%1 parole</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters, not counting spaces</source>
        <translation>
            <numerusform>%1 carattere, spazi esclusi</numerusform>
            <numerusform>%1 caratteri, spazi esclusi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::Toast</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
            <numerusform>%1 byte</numerusform>
        </translation>
    </message>
    <message>
        <source>The update feed is larger than %1.</source>
        <translation>Il feed degli aggiornamenti supera %1.</translation>
    </message>
    <message>
        <source>The update feed is empty.</source>
        <translation>Il feed degli aggiornamenti è vuoto.</translation>
    </message>
    <message>
        <source>The update feed is not valid JSON (%1 at byte %2).</source>
        <translation>Il feed degli aggiornamenti non è JSON valido (%1 al byte %2).</translation>
    </message>
    <message>
        <source>The update feed is not a JSON object.</source>
        <translation>Il feed degli aggiornamenti non è un oggetto JSON.</translation>
    </message>
    <message>
        <source>The update feed has no &quot;version&quot; text.</source>
        <translation>Il feed degli aggiornamenti non ha il testo «version».</translation>
    </message>
    <message>
        <source>The update feed&apos;s version is not a release number such as 1.3.0.</source>
        <translation>La versione nel feed degli aggiornamenti non è un numero di versione come 1.3.0.</translation>
    </message>
    <message>
        <source>The update feed has no &quot;url&quot; text.</source>
        <translation>Il feed degli aggiornamenti non ha il testo «url».</translation>
    </message>
    <message>
        <source>The update feed&apos;s download address is not an http(s) web address.</source>
        <translation>L’indirizzo di download nel feed degli aggiornamenti non è un indirizzo web http(s).</translation>
    </message>
    <message>
        <source>This build does not know its own version.</source>
        <translation>Questa build non conosce la propria versione.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 secondo</numerusform>
            <numerusform>%1 secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The update server refused the connection.</source>
        <translation>Il server degli aggiornamenti ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>The update server %1 could not be found.</source>
        <translation>Impossibile trovare il server degli aggiornamenti %1.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>La connessione al server degli aggiornamenti è scaduta.</translation>
    </message>
    <message>
        <source>A secure connection to the update server failed: %1</source>
        <translation>Connessione sicura al server degli aggiornamenti non riuscita: %1</translation>
    </message>
    <message>
        <source>The update server answered HTTP %1%2.</source>
        <translation>Il server degli aggiornamenti ha risposto HTTP %1%2.</translation>
    </message>
    <message>
        <source>The update server could not be reached: %1</source>
        <translation>Impossibile raggiungere il server degli aggiornamenti: %1</translation>
    </message>
    <message>
        <source>The update server did not answer within %1.</source>
        <translation>Il server degli aggiornamenti non ha risposto entro %1.</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed: updates are checked over HTTPS only.</source>
        <translation>L’indirizzo di aggiornamento %1 non è consentito: gli aggiornamenti vengono controllati solo tramite HTTPS.</translation>
    </message>
    <message>
        <source>The update server redirected too many times.</source>
        <translation>Il server degli aggiornamenti ha eseguito troppi reindirizzamenti.</translation>
    </message>
    <message>
        <source>The update server redirected to %1, which is not an HTTPS address.</source>
        <translation>Il server degli aggiornamenti ha reindirizzato a %1, che non è un indirizzo HTTPS.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Lumenpad is up to date.</source>
        <translation>Lumenpad è aggiornato.</translation>
    </message>
    <message>
        <source>You have version %1; the newest release is %2.</source>
        <translation>Hai la versione %1; la più recente è la %2.</translation>
    </message>
    <message>
        <source>Lumenpad %1 is available.</source>
        <translation>Lumenpad %1 è disponibile.</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Hai la versione %1.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>Scarica…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Impossibile controllare gli aggiornamenti.</translation>
    </message>
</context>
<context>
    <name>lumen::WebEnginePdfRenderer</name>
    <message>
        <source>The renderer did not finish in time</source>
        <translation>Il motore di rendering non ha finito in tempo</translation>
    </message>
    <message>
        <source>The renderer stopped unexpectedly</source>
        <translation>Il motore di rendering si è arrestato inaspettatamente</translation>
    </message>
    <message>
        <source>The renderer could not start</source>
        <translation>Impossibile avviare il motore di rendering</translation>
    </message>
    <message>
        <source>The document could not be prepared: %1</source>
        <translation>Impossibile preparare il documento: %1</translation>
    </message>
    <message>
        <source>The document could not be laid out</source>
        <translation>Impossibile impaginare il documento</translation>
    </message>
    <message>
        <source>Printing returned no data</source>
        <translation>La stampa non ha restituito dati</translation>
    </message>
    <message>
        <source>The document is too long for a single page</source>
        <translation>Il documento è troppo lungo per una sola pagina</translation>
    </message>
    <message>
        <source>The laid-out document could not be measured</source>
        <translation>Impossibile misurare il documento impaginato</translation>
    </message>
    <message>
        <source>The document did not fit on a single page</source>
        <translation>Il documento non è entrato in una sola pagina</translation>
    </message>
</context>
</TS>
