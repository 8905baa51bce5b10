<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>FormatMenu</name>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Inline-Code</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Überschrift 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Überschrift 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Überschrift 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Überschrift 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Überschrift 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Überschrift 6</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Codeblock</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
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
&lt;p&gt;Lumenpad liest CommonMark mit den Tabellen und dem Durchstreichen von GitHub. Die Vorschau, die HTML- und PDF-Exporte und „Vorschau kopieren“ zeigen alle dasselbe.&lt;/p&gt;
&lt;h3&gt;Was dargestellt wird&lt;/h3&gt;
&lt;table cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;# Title&lt;/code&gt; &amp;hellip; &lt;code&gt;###### Title&lt;/code&gt; oder eine mit &lt;code&gt;===&lt;/code&gt; oder &lt;code&gt;---&lt;/code&gt; unterstrichene Zeile&lt;/td&gt;&lt;td&gt;Überschriften der Ebenen 1 bis 6&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;*italic*&lt;/code&gt; oder &lt;code&gt;_italic_&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;i&gt;kursiv&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;**bold**&lt;/code&gt; oder &lt;code&gt;__bold__&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;fett&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;~~struck~~&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;s&gt;durchgestrichen&lt;/s&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;`code`&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;code&gt;code&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;[text](https://example.org)&lt;/code&gt;, &lt;code&gt;&amp;lt;https://example.org&amp;gt;&lt;/code&gt;&lt;/td&gt;&lt;td&gt;Links&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;- item&lt;/code&gt;, &lt;code&gt;* item&lt;/code&gt;, &lt;code&gt;+ item&lt;/code&gt;, &lt;code&gt;1. item&lt;/code&gt;&lt;/td&gt;&lt;td&gt;Listen; einen Eintrag unter den Text des darüberstehenden einrücken, um ihn zu verschachteln (Tab erledigt das)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;&amp;gt; quoted&lt;/code&gt;&lt;/td&gt;&lt;td&gt;Zitatblöcke, verschachtelt mit &lt;code&gt;&amp;gt; &amp;gt;&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;```&lt;/code&gt;-Zeilen um den Code oder um vier Leerzeichen eingerückter Code&lt;/td&gt;&lt;td&gt;Codeblöcke&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;| a | b |&lt;/code&gt; über &lt;code&gt;|---|:-:|&lt;/code&gt;&lt;/td&gt;&lt;td&gt;Tabellen mit Spaltenausrichtung&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;---&lt;/code&gt;, &lt;code&gt;***&lt;/code&gt; allein in einer Zeile&lt;/td&gt;&lt;td&gt;eine horizontale Linie&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;zwei Leerzeichen oder &lt;code&gt;\&lt;/code&gt; am Zeilenende&lt;/td&gt;&lt;td&gt;ein Zeilenumbruch innerhalb des Absatzes&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;h3&gt;Was nicht dargestellt wird&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Aufgabenkästchen (&lt;code&gt;- [ ] to do&lt;/code&gt;) bleiben reiner Text: Die Klammern erscheinen so, wie sie getippt wurden.&lt;/li&gt;
&lt;li&gt;Fußnoten (&lt;code&gt;[^1]&lt;/code&gt;) bleiben reiner Text.&lt;/li&gt;
&lt;li&gt;Bilder (&lt;code&gt;![description](picture.png)&lt;/code&gt;) zeigen ihre Beschreibung, nicht das Bild.&lt;/li&gt;
&lt;li&gt;Bloße Webadressen werden nicht zu Links; setzen Sie sie in &lt;code&gt;&amp;lt;&amp;gt;&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;Im Text geschriebenes HTML fehlt in der Vorschau; die HTML- und PDF-Exporte geben es unverändert weiter.&lt;/li&gt;
&lt;li&gt;Front Matter, Formeln und Diagramme haben hier keine eigene Bedeutung.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Markdown Reference</source>
        <translation>Markdown-Referenz</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>PandocMenu</name>
    <message>
        <source>%1 (needs pandoc)</source>
        <translation>%1 (erfordert pandoc)</translation>
    </message>
    <message>
        <source>Install pandoc to export this format.</source>
        <translation>Installieren Sie pandoc, um dieses Format zu exportieren.</translation>
    </message>
</context>
<context>
    <name>PandocRun</name>
    <message>
        <source>pandoc could not be started (%1)</source>
        <translation>pandoc konnte nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <source>pandoc did not finish within a second</source>
        <translation>pandoc wurde nicht innerhalb einer Sekunde fertig</translation>
    </message>
    <message>
        <source>pandoc did not finish within %1 seconds</source>
        <translation>pandoc wurde nicht innerhalb von %1 Sekunden fertig</translation>
    </message>
    <message>
        <source>pandoc is not installed</source>
        <translation>pandoc ist nicht installiert</translation>
    </message>
    <message>
        <source>pandoc stopped unexpectedly</source>
        <translation>pandoc wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>pandoc stopped unexpectedly: %1</source>
        <translation>pandoc wurde unerwartet beendet: %1</translation>
    </message>
    <message>
        <source>pandoc ended with status %1</source>
        <translation>pandoc wurde mit Status %1 beendet</translation>
    </message>
    <message>
        <source>pandoc wrote nothing</source>
        <translation>pandoc hat nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>PasteMenu</name>
    <message>
        <source>Paste as Markdown</source>
        <translation>Als Markdown einfügen</translation>
    </message>
    <message>
        <source>Paste as Markdown (needs pandoc)</source>
        <translation>Als Markdown einfügen (erfordert pandoc)</translation>
    </message>
</context>
<context>
    <name>ShortcutsList</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Next word</source>
        <translation>Nächstes Wort</translation>
    </message>
    <message>
        <source>Previous word</source>
        <translation>Vorheriges Wort</translation>
    </message>
    <message>
        <source>Start of line</source>
        <translation>Zeilenanfang</translation>
    </message>
    <message>
        <source>End of line</source>
        <translation>Zeilenende</translation>
    </message>
    <message>
        <source>First character of line</source>
        <translation>Erstes Zeichen der Zeile</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Letzte Zeile</translation>
    </message>
    <message>
        <source>Insert before the cursor</source>
        <translation>Vor dem Cursor einfügen</translation>
    </message>
    <message>
        <source>Insert after the cursor</source>
        <translation>Nach dem Cursor einfügen</translation>
    </message>
    <message>
        <source>Insert at the end of the line</source>
        <translation>Am Zeilenende einfügen</translation>
    </message>
    <message>
        <source>Insert at the start of the line</source>
        <translation>Am Zeilenanfang einfügen</translation>
    </message>
    <message>
        <source>New line below</source>
        <translation>Neue Zeile darunter</translation>
    </message>
    <message>
        <source>New line above</source>
        <translation>Neue Zeile darüber</translation>
    </message>
    <message>
        <source>Delete character</source>
        <translation>Zeichen löschen</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Copy line</source>
        <translation>Zeile kopieren</translation>
    </message>
    <message>
        <source>Paste below</source>
        <translation>Darunter einfügen</translation>
    </message>
    <message>
        <source>Paste above</source>
        <translation>Darüber einfügen</translation>
    </message>
    <message>
        <source>Delete to end of line</source>
        <translation>Bis zum Zeilenende löschen</translation>
    </message>
    <message>
        <source>Change to end of line</source>
        <translation>Bis zum Zeilenende ändern</translation>
    </message>
    <message>
        <source>Join lines</source>
        <translation>Zeilen verbinden</translation>
    </message>
    <message>
        <source>Change line</source>
        <translation>Zeile ändern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Back to Normal mode</source>
        <translation>Zurück in den Normalmodus</translation>
    </message>
    <message>
        <source>Select (Visual mode); the Format commands act on the selection</source>
        <translation>Auswählen (visueller Modus); die Format-Befehle wirken auf die Auswahl</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <source>Indent, or nest a list item</source>
        <translation>Einrücken oder Listeneintrag verschachteln</translation>
    </message>
    <message>
        <source>Outdent, or bring a list item out</source>
        <translation>Ausrücken oder Listeneintrag eine Ebene höher</translation>
    </message>
    <message>
        <source>Continue a list or quote</source>
        <translation>Liste oder Zitat fortsetzen</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Modal mode (Normal)</source>
        <translation>Modales Bearbeiten (Normal)</translation>
    </message>
    <message>
        <source>Repeat: a count before the command</source>
        <translation>Wiederholung: eine Zahl vor dem Befehl</translation>
    </message>
    <message>
        <source>Modal mode (Insert)</source>
        <translation>Modales Bearbeiten (Einfügen)</translation>
    </message>
    <message>
        <source>Modal mode (Visual)</source>
        <translation>Modales Bearbeiten (Visuell)</translation>
    </message>
    <message>
        <source>Stretch the selection: the motions of Normal mode</source>
        <translation>Auswahl erweitern: die Bewegungen des Normalmodus</translation>
    </message>
</context>
<context>
    <name>TabShortcuts</name>
    <message>
        <source>Switch to tab 1 to 9</source>
        <translation>Zu Tab 1 bis 9 wechseln</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Vorheriger Tab</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Nächster Tab</translation>
    </message>
</context>
<context>
    <name>WritingMenu</name>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus On</source>
        <translation>Fokus auf</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Typewriter Scrolling</source>
        <translation>Schreibmaschinenmodus</translation>
    </message>
    <message>
        <source>Reading Column</source>
        <translation>Lesespalte</translation>
    </message>
    <message>
        <source>Distraction-Free</source>
        <translation>Ablenkungsfrei</translation>
    </message>
</context>
<context>
    <name>lumen</name>
    <message>
        <source>the link has no destination</source>
        <translation>der Link hat kein Ziel</translation>
    </message>
    <message>
        <source>relative links to files are not opened</source>
        <translation>relative Links auf Dateien werden nicht geöffnet</translation>
    </message>
    <message>
        <source>links to local files are not opened</source>
        <translation>Links auf lokale Dateien werden nicht geöffnet</translation>
    </message>
    <message>
        <source>%1: links are not opened</source>
        <translation>Links vom Typ „%1:“ werden nicht geöffnet</translation>
    </message>
    <message>
        <source>the address is not valid</source>
        <translation>die Adresse ist ungültig</translation>
    </message>
    <message>
        <source>the address has no host</source>
        <translation>die Adresse hat keinen Host</translation>
    </message>
    <message>
        <source>the address has no recipient</source>
        <translation>die Adresse hat keinen Empfänger</translation>
    </message>
    <message>
        <source>only web (http, https) and mail (mailto) links are opened, not %1:</source>
        <translation>nur Web-Links (http, https) und Mail-Links (mailto) werden geöffnet, nicht %1:</translation>
    </message>
    <message>
        <source>Word document exported!</source>
        <translation>Word-Dokument exportiert!</translation>
    </message>
    <message>
        <source>Exporting Word document…</source>
        <translation>Word-Dokument wird exportiert…</translation>
    </message>
    <message>
        <source>Export as Word</source>
        <translation>Als Word exportieren</translation>
    </message>
    <message>
        <source>Export as Word…</source>
        <translation>Als Word exportieren…</translation>
    </message>
    <message>
        <source>OpenDocument exported!</source>
        <translation>OpenDocument exportiert!</translation>
    </message>
    <message>
        <source>Exporting OpenDocument…</source>
        <translation>OpenDocument wird exportiert…</translation>
    </message>
    <message>
        <source>Export as OpenDocument</source>
        <translation>Als OpenDocument exportieren</translation>
    </message>
    <message>
        <source>Export as OpenDocument…</source>
        <translation>Als OpenDocument exportieren…</translation>
    </message>
    <message>
        <source>EPUB exported!</source>
        <translation>EPUB exportiert!</translation>
    </message>
    <message>
        <source>Exporting EPUB…</source>
        <translation>EPUB wird exportiert…</translation>
    </message>
    <message>
        <source>Export as EPUB</source>
        <translation>Als EPUB exportieren</translation>
    </message>
    <message>
        <source>Export as EPUB…</source>
        <translation>Als EPUB exportieren…</translation>
    </message>
    <message>
        <source>pandoc is not installed</source>
        <translation>pandoc ist nicht installiert</translation>
    </message>
    <message>
        <source>pandoc&apos;s reading of the document could not be used</source>
        <translation>pandoc hat das Dokument nicht verwertbar eingelesen</translation>
    </message>
</context>
<context>
    <name>lumen::AboutView</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About Lumenpad</source>
        <translation>Über Lumenpad</translation>
    </message>
</context>
<context>
    <name>lumen::CloseQuit</name>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentFile</name>
    <message>
        <source>No such file</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>It is larger than 64 MiB</source>
        <translation>Die Datei ist größer als 64 MiB</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Kein Dateiname</translation>
    </message>
    <message>
        <source>Not valid UTF-8 text</source>
        <translation>Kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>It has more than %1 lines</source>
        <translation>Die Datei hat mehr als %1 Zeilen</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentOpener</name>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not open %1: The file is on another computer</source>
        <translation>%1 konnte nicht geöffnet werden: Die Datei liegt auf einem anderen Computer</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentSaver</name>
    <message>
        <source>Saved!</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>“%1” changed on disk since it was opened here.</source>
        <translation>„%1“ wurde auf dem Datenträger geändert, seit es hier geöffnet wurde.</translation>
    </message>
    <message>
        <source>Overwrite replaces what is on disk now with this tab&apos;s text.</source>
        <translation>„Überschreiben“ ersetzt den jetzigen Inhalt auf dem Datenträger durch den Text dieses Tabs.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Speichern fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentWriter</name>
    <message>
        <source>It is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The file was replaced while saving</source>
        <translation>Die Datei wurde während des Speicherns ersetzt</translation>
    </message>
    <message>
        <source>No safety copy could be made: %1</source>
        <translation>Es konnte keine Sicherheitskopie angelegt werden: %1</translation>
    </message>
    <message>
        <source>%1; the old content is kept in %2</source>
        <translation>%1; der alte Inhalt liegt in %2</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Kein Dateiname</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>Der Ordner ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>lumen::Export</name>
    <message>
        <source>Not copied</source>
        <translation>Nicht kopiert</translation>
    </message>
    <message>
        <source>Copying Preview…</source>
        <translation>Vorschau wird kopiert…</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>In die Zwischenablage kopiert!</translation>
    </message>
    <message>
        <source>%1: “%2” is still opening</source>
        <translation>%1: „%2“ wird noch geöffnet</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>Nicht exportiert</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>HTML exported!</source>
        <translation>HTML exportiert!</translation>
    </message>
    <message>
        <source>Exporting HTML…</source>
        <translation>HTML wird exportiert…</translation>
    </message>
    <message>
        <source>PDF export failed: %1</source>
        <translation>PDF-Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Invalid destination path</source>
        <translation>Ungültiger Zielpfad</translation>
    </message>
    <message>
        <source>Failed to write PDF data to file</source>
        <translation>Die PDF-Daten konnten nicht in die Datei geschrieben werden</translation>
    </message>
    <message>
        <source>PDF exported!</source>
        <translation>PDF exportiert!</translation>
    </message>
    <message>
        <source>Exporting PDF…</source>
        <translation>PDF wird exportiert…</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Als HTML exportieren</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
</context>
<context>
    <name>lumen::LoadedPdfRenderer</name>
    <message>
        <source>the engine could not be set up</source>
        <translation>die Engine konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>The PDF renderer is not installed (%1 was not found)</source>
        <translation>Der PDF-Renderer ist nicht installiert (%1 wurde nicht gefunden)</translation>
    </message>
    <message>
        <source>The PDF renderer could not be loaded: %1</source>
        <translation>Der PDF-Renderer konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The PDF renderer does not run as the root user unless QTWEBENGINE_DISABLE_SANDBOX=1 is set</source>
        <translation>Der PDF-Renderer läuft nicht unter dem Benutzer root, außer QTWEBENGINE_DISABLE_SANDBOX=1 ist gesetzt</translation>
    </message>
</context>
<context>
    <name>lumen::LumenApp</name>
    <message>
        <source>About Lumenpad</source>
        <translation>Über Lumenpad</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Quit Lumenpad</source>
        <translation>Lumenpad beenden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Als PDF exportieren…</translation>
    </message>
    <message>
        <source>Export as HTML…</source>
        <translation>Als HTML exportieren…</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy Preview</source>
        <translation>Vorschau kopieren</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Toggle Dark Mode</source>
        <translation>Dunklen Modus umschalten</translation>
    </message>
    <message>
        <source>Toggle Preview Mode</source>
        <translation>Vorschaumodus umschalten</translation>
    </message>
    <message>
        <source>Toggle Vim Mode</source>
        <translation>Vim-Modus umschalten</translation>
    </message>
    <message>
        <source>Go to Heading…</source>
        <translation>Zur Überschrift springen…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Could not add “%1” to the dictionary: the personal word list could not be written. It is ignored until Lumenpad quits.</source>
        <translation>„%1“ konnte nicht ins Wörterbuch aufgenommen werden: Die persönliche Wortliste ließ sich nicht schreiben. Das Wort wird ignoriert, bis Lumenpad beendet wird.</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Ersetzen…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Smart Punctuation</source>
        <translation>Intelligente Satzzeichen</translation>
    </message>
    <message>
        <source>Next Misspelling</source>
        <translation>Nächster Rechtschreibfehler</translation>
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
        <translation>Link nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>no heading “#%1” in this document</source>
        <translation>keine Überschrift „#%1“ in diesem Dokument</translation>
    </message>
    <message>
        <source>no program to open %1</source>
        <translation>kein Programm zum Öffnen von %1</translation>
    </message>
</context>
<context>
    <name>lumen::OutlinePopup</name>
    <message>
        <source>Go to heading</source>
        <translation>Zur Überschrift springen</translation>
    </message>
    <message>
        <source>No headings</source>
        <translation>Keine Überschriften</translation>
    </message>
    <message>
        <source>No matching headings</source>
        <translation>Keine passenden Überschriften</translation>
    </message>
</context>
<context>
    <name>lumen::PreviewView</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>lumen::Recovery</name>
    <message>
        <source>Unsaved work is not protected from crashes: %1</source>
        <translation>Ungespeicherte Arbeit ist nicht vor Abstürzen geschützt: %1</translation>
    </message>
    <message numerus="yes">
        <source>Recovered %n unsaved document(s)</source>
        <translation>
            <numerusform>%n ungespeichertes Dokument wiederhergestellt</numerusform>
            <numerusform>%n ungespeicherte Dokumente wiederhergestellt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recovery file(s) too large to open were left in %1</source>
        <translation>
            <numerusform>%n Wiederherstellungsdatei war zu groß zum Öffnen und blieb in %1</numerusform>
            <numerusform>%n Wiederherstellungsdateien waren zu groß zum Öffnen und blieben in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged recovery file(s) were set aside in %1</source>
        <translation>
            <numerusform>%n beschädigte Wiederherstellungsdatei wurde in %1 beiseitegelegt</numerusform>
            <numerusform>%n beschädigte Wiederherstellungsdateien wurden in %1 beiseitegelegt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more wait in %1 for the next start</source>
        <translation>
            <numerusform>%n weiteres wartet in %1 auf den nächsten Start</numerusform>
            <numerusform>%n weitere warten in %1 auf den nächsten Start</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message numerus="yes">
        <source>: %1 and %n older</source>
        <translation>
            <numerusform>: %1 und %n älteres</numerusform>
            <numerusform>: %1 und %n ältere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::RecoveryFolder</name>
    <message>
        <source>it is a link</source>
        <translation>es ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>es gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>lumen::SearchBar</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Previous match (Shift+Enter, Shift+F3)</source>
        <translation>Vorheriger Treffer (Umschalt+Enter, Umschalt+F3)</translation>
    </message>
    <message>
        <source>Next match (Enter, F3)</source>
        <translation>Nächster Treffer (Enter, F3)</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace this match (Enter)</source>
        <translation>Diesen Treffer ersetzen (Enter)</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Replace every match</source>
        <translation>Alle Treffer ersetzen</translation>
    </message>
    <message>
        <source>1 replaced</source>
        <translation>1 ersetzt</translation>
    </message>
    <message numerus="yes">
        <source>%1 replaced</source>
        <translation>
            <numerusform>%1 ersetzt</numerusform>
            <numerusform>%1 ersetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 Treffer</numerusform>
            <numerusform>%1 Treffer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::SpellOverlay</name>
    <message>
        <source>No Suggestions</source>
        <translation>Keine Vorschläge</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>lumen::SpellingMenu</name>
    <message>
        <source>Check Spelling</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>Spelling Language</source>
        <translation>Sprache der Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Check Spelling (no dictionary installed)</source>
        <translation>Rechtschreibung prüfen (kein Wörterbuch installiert)</translation>
    </message>
    <message>
        <source>Install a Hunspell dictionary, such as hunspell-en-us, to check spelling.</source>
        <translation>Installieren Sie ein Hunspell-Wörterbuch wie hunspell-de-de, um die Rechtschreibung zu prüfen.</translation>
    </message>
</context>
<context>
    <name>lumen::StatusBar</name>
    <message>
        <source>INSERT</source>
        <translation>EINFÜGEN</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <translation>Z. %1, Sp. %2</translation>
    </message>
    <message>
        <source>VISUAL</source>
        <translation>VISUELL</translation>
    </message>
</context>
<context>
    <name>lumen::TabDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>lumen::TextCountsLabel</name>
    <message>
        <source>%1 of 1 word</source>
        <translation>%1 von 1 Wort</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 words</source>
        <translation>
            <numerusform>%1 von %2 Wort</numerusform>
            <numerusform>%1 von %2 Wörtern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters, not counting spaces</source>
        <translation>
            <numerusform>%1 von %2 Zeichen ohne Leerzeichen</numerusform>
            <numerusform>%1 von %2 Zeichen ohne Leerzeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 Wort</translation>
    </message>
    <message numerus="yes">
        <source>%1 words</source>
        <translation>
            <numerusform>%1 Wort</numerusform>
            <numerusform>%1 Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 Min.</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters, not counting spaces</source>
        <translation>
            <numerusform>%1 Zeichen ohne Leerzeichen</numerusform>
            <numerusform>%1 Zeichen ohne Leerzeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::Toast</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>The update feed is larger than %1.</source>
        <translation>Der Update-Feed ist größer als %1.</translation>
    </message>
    <message>
        <source>The update feed is empty.</source>
        <translation>Der Update-Feed ist leer.</translation>
    </message>
    <message>
        <source>The update feed is not valid JSON (%1 at byte %2).</source>
        <translation>Der Update-Feed ist kein gültiges JSON (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>The update feed is not a JSON object.</source>
        <translation>Der Update-Feed ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The update feed has no &quot;version&quot; text.</source>
        <translation>Der Update-Feed enthält keinen Text „version“.</translation>
    </message>
    <message>
        <source>The update feed&apos;s version is not a release number such as 1.3.0.</source>
        <translation>Die Version im Update-Feed ist keine Versionsnummer wie 1.3.0.</translation>
    </message>
    <message>
        <source>The update feed has no &quot;url&quot; text.</source>
        <translation>Der Update-Feed enthält keinen Text „url“.</translation>
    </message>
    <message>
        <source>The update feed&apos;s download address is not an http(s) web address.</source>
        <translation>Die Download-Adresse im Update-Feed ist keine http(s)-Webadresse.</translation>
    </message>
    <message>
        <source>This build does not know its own version.</source>
        <translation>Dieser Build kennt seine eigene Version nicht.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 Sekunde</numerusform>
            <numerusform>%1 Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The update server refused the connection.</source>
        <translation>Der Update-Server hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The update server %1 could not be found.</source>
        <translation>Der Update-Server %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>Die Verbindung zum Update-Server hat das Zeitlimit überschritten.</translation>
    </message>
    <message>
        <source>A secure connection to the update server failed: %1</source>
        <translation>Eine sichere Verbindung zum Update-Server ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The update server answered HTTP %1%2.</source>
        <translation>Der Update-Server antwortete mit HTTP %1%2.</translation>
    </message>
    <message>
        <source>The update server could not be reached: %1</source>
        <translation>Der Update-Server ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The update server did not answer within %1.</source>
        <translation>Der Update-Server hat nicht innerhalb von %1 geantwortet.</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed: updates are checked over HTTPS only.</source>
        <translation>Die Update-Adresse %1 ist nicht zulässig: Updates werden nur über HTTPS geprüft.</translation>
    </message>
    <message>
        <source>The update server redirected too many times.</source>
        <translation>Der Update-Server hat zu oft umgeleitet.</translation>
    </message>
    <message>
        <source>The update server redirected to %1, which is not an HTTPS address.</source>
        <translation>Der Update-Server hat auf %1 umgeleitet, das keine HTTPS-Adresse ist.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Lumenpad is up to date.</source>
        <translation>Lumenpad ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>You have version %1; the newest release is %2.</source>
        <translation>Sie haben Version %1; die neueste Version ist %2.</translation>
    </message>
    <message>
        <source>Lumenpad %1 is available.</source>
        <translation>Lumenpad %1 ist verfügbar.</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Sie haben Version %1.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>Herunterladen…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>lumen::WebEnginePdfRenderer</name>
    <message>
        <source>The renderer did not finish in time</source>
        <translation>Der Renderer wurde nicht rechtzeitig fertig</translation>
    </message>
    <message>
        <source>The renderer stopped unexpectedly</source>
        <translation>Der Renderer wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>The renderer could not start</source>
        <translation>Der Renderer konnte nicht starten</translation>
    </message>
    <message>
        <source>The document could not be prepared: %1</source>
        <translation>Das Dokument konnte nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>The document could not be laid out</source>
        <translation>Das Layout des Dokuments konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Printing returned no data</source>
        <translation>Der Druck lieferte keine Daten</translation>
    </message>
    <message>
        <source>The document is too long for a single page</source>
        <translation>Das Dokument ist zu lang für eine einzige Seite</translation>
    </message>
    <message>
        <source>The laid-out document could not be measured</source>
        <translation>Das fertige Layout des Dokuments konnte nicht vermessen werden</translation>
    </message>
    <message>
        <source>The document did not fit on a single page</source>
        <translation>Das Dokument passte nicht auf eine einzige Seite</translation>
    </message>
</context>
</TS>
