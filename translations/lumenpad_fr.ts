<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>FormatMenu</name>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Code en ligne</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Titre 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Titre 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Titre 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Titre 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Titre 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Titre 6</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Liste numérotée</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloc de code</translation>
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
        <translation>&lt;h2&gt;Markdown dans Lumenpad&lt;/h2&gt;
&lt;p&gt;Lumenpad lit le CommonMark avec les tableaux et le texte barré de GitHub. L’aperçu, les exportations HTML et PDF et «&#xa0;Copier l’aperçu&#xa0;» affichent tous la même chose.&lt;/p&gt;
&lt;h3&gt;Ce qui est rendu&lt;/h3&gt;
&lt;table cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;# Title&lt;/code&gt; &amp;hellip; &lt;code&gt;###### Title&lt;/code&gt;, ou une ligne soulignée par &lt;code&gt;===&lt;/code&gt; ou &lt;code&gt;---&lt;/code&gt;&lt;/td&gt;&lt;td&gt;titres, niveaux 1 à 6&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;*italic*&lt;/code&gt; ou &lt;code&gt;_italic_&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;i&gt;italique&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;**bold**&lt;/code&gt; ou &lt;code&gt;__bold__&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;gras&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;~~struck~~&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;s&gt;barré&lt;/s&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;`code`&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;code&gt;code&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;[text](https://example.org)&lt;/code&gt;, &lt;code&gt;&amp;lt;https://example.org&amp;gt;&lt;/code&gt;&lt;/td&gt;&lt;td&gt;liens&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;- item&lt;/code&gt;, &lt;code&gt;* item&lt;/code&gt;, &lt;code&gt;+ item&lt;/code&gt;, &lt;code&gt;1. item&lt;/code&gt;&lt;/td&gt;&lt;td&gt;listes&#xa0;; indentez un élément sous le texte de celui du dessus pour l’imbriquer (Tab le fait)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;&amp;gt; quoted&lt;/code&gt;&lt;/td&gt;&lt;td&gt;citations, imbriquées avec &lt;code&gt;&amp;gt; &amp;gt;&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;des lignes &lt;code&gt;```&lt;/code&gt; autour du code, ou du code indenté de quatre espaces&lt;/td&gt;&lt;td&gt;blocs de code&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;| a | b |&lt;/code&gt; au-dessus de &lt;code&gt;|---|:-:|&lt;/code&gt;&lt;/td&gt;&lt;td&gt;tableaux, avec alignement des colonnes&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;---&lt;/code&gt;, &lt;code&gt;***&lt;/code&gt; seuls sur une ligne&lt;/td&gt;&lt;td&gt;un trait horizontal&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;deux espaces ou &lt;code&gt;\&lt;/code&gt; en fin de ligne&lt;/td&gt;&lt;td&gt;un saut de ligne dans le paragraphe&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;h3&gt;Ce qui ne l’est pas&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Les cases à cocher (&lt;code&gt;- [ ] to do&lt;/code&gt;) restent du texte brut&#xa0;: les crochets s’affichent tels que saisis.&lt;/li&gt;
&lt;li&gt;Les notes de bas de page (&lt;code&gt;[^1]&lt;/code&gt;) restent du texte brut.&lt;/li&gt;
&lt;li&gt;Les images (&lt;code&gt;![description](picture.png)&lt;/code&gt;) affichent leur description, pas l’image.&lt;/li&gt;
&lt;li&gt;Les adresses web nues ne deviennent pas des liens&#xa0;; placez-les entre &lt;code&gt;&amp;lt;&amp;gt;&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;Le HTML écrit dans le texte est omis de l’aperçu&#xa0;; les exportations HTML et PDF le transmettent tel quel.&lt;/li&gt;
&lt;li&gt;Les métadonnées d’en-tête (front matter), les formules mathématiques et les diagrammes n’ont pas de sens particulier ici.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Markdown Reference</source>
        <translation>Référence Markdown</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>PandocMenu</name>
    <message>
        <source>%1 (needs pandoc)</source>
        <translation>%1 (nécessite pandoc)</translation>
    </message>
    <message>
        <source>Install pandoc to export this format.</source>
        <translation>Installez pandoc pour exporter dans ce format.</translation>
    </message>
</context>
<context>
    <name>PandocRun</name>
    <message>
        <source>pandoc could not be started (%1)</source>
        <translation>pandoc n’a pas pu être lancé (%1)</translation>
    </message>
    <message>
        <source>pandoc did not finish within a second</source>
        <translation>pandoc n’a pas terminé en une seconde</translation>
    </message>
    <message>
        <source>pandoc did not finish within %1 seconds</source>
        <translation>pandoc n’a pas terminé en %1 secondes</translation>
    </message>
    <message>
        <source>pandoc is not installed</source>
        <translation>pandoc n’est pas installé</translation>
    </message>
    <message>
        <source>pandoc stopped unexpectedly</source>
        <translation>pandoc s’est arrêté de façon inattendue</translation>
    </message>
    <message>
        <source>pandoc stopped unexpectedly: %1</source>
        <translation>pandoc s’est arrêté de façon inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <source>pandoc ended with status %1</source>
        <translation>pandoc s’est terminé avec le code %1</translation>
    </message>
    <message>
        <source>pandoc wrote nothing</source>
        <translation>pandoc n’a rien écrit</translation>
    </message>
</context>
<context>
    <name>PasteMenu</name>
    <message>
        <source>Paste as Markdown</source>
        <translation>Coller en Markdown</translation>
    </message>
    <message>
        <source>Paste as Markdown (needs pandoc)</source>
        <translation>Coller en Markdown (nécessite pandoc)</translation>
    </message>
</context>
<context>
    <name>ShortcutsList</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Next word</source>
        <translation>Mot suivant</translation>
    </message>
    <message>
        <source>Previous word</source>
        <translation>Mot précédent</translation>
    </message>
    <message>
        <source>Start of line</source>
        <translation>Début de ligne</translation>
    </message>
    <message>
        <source>End of line</source>
        <translation>Fin de ligne</translation>
    </message>
    <message>
        <source>First character of line</source>
        <translation>Premier caractère de la ligne</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Première ligne</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Dernière ligne</translation>
    </message>
    <message>
        <source>Insert before the cursor</source>
        <translation>Insérer avant le curseur</translation>
    </message>
    <message>
        <source>Insert after the cursor</source>
        <translation>Insérer après le curseur</translation>
    </message>
    <message>
        <source>Insert at the end of the line</source>
        <translation>Insérer en fin de ligne</translation>
    </message>
    <message>
        <source>Insert at the start of the line</source>
        <translation>Insérer en début de ligne</translation>
    </message>
    <message>
        <source>New line below</source>
        <translation>Nouvelle ligne en dessous</translation>
    </message>
    <message>
        <source>New line above</source>
        <translation>Nouvelle ligne au-dessus</translation>
    </message>
    <message>
        <source>Delete character</source>
        <translation>Supprimer le caractère</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Copy line</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Paste below</source>
        <translation>Coller en dessous</translation>
    </message>
    <message>
        <source>Paste above</source>
        <translation>Coller au-dessus</translation>
    </message>
    <message>
        <source>Delete to end of line</source>
        <translation>Supprimer jusqu’à la fin de la ligne</translation>
    </message>
    <message>
        <source>Change to end of line</source>
        <translation>Modifier jusqu’à la fin de la ligne</translation>
    </message>
    <message>
        <source>Join lines</source>
        <translation>Joindre les lignes</translation>
    </message>
    <message>
        <source>Change line</source>
        <translation>Modifier la ligne</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Back to Normal mode</source>
        <translation>Revenir au mode Normal</translation>
    </message>
    <message>
        <source>Select (Visual mode); the Format commands act on the selection</source>
        <translation>Sélectionner (mode Visuel)&#xa0;; les commandes du menu Format agissent sur la sélection</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Indent, or nest a list item</source>
        <translation>Indenter, ou imbriquer un élément de liste</translation>
    </message>
    <message>
        <source>Outdent, or bring a list item out</source>
        <translation>Désindenter, ou sortir un élément de liste</translation>
    </message>
    <message>
        <source>Continue a list or quote</source>
        <translation>Continuer une liste ou une citation</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Modal mode (Normal)</source>
        <translation>Édition modale (Normal)</translation>
    </message>
    <message>
        <source>Repeat: a count before the command</source>
        <translation>Répéter&#xa0;: un nombre avant la commande</translation>
    </message>
    <message>
        <source>Modal mode (Insert)</source>
        <translation>Édition modale (Insertion)</translation>
    </message>
    <message>
        <source>Modal mode (Visual)</source>
        <translation>Édition modale (Visuel)</translation>
    </message>
    <message>
        <source>Stretch the selection: the motions of Normal mode</source>
        <translation>Étendre la sélection&#xa0;: les déplacements du mode Normal</translation>
    </message>
</context>
<context>
    <name>TabShortcuts</name>
    <message>
        <source>Switch to tab 1 to 9</source>
        <translation>Aller à l’onglet 1 à 9</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fermer l’onglet</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Onglet précédent</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Onglet suivant</translation>
    </message>
</context>
<context>
    <name>WritingMenu</name>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus On</source>
        <translation>Focus sur</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Typewriter Scrolling</source>
        <translation>Défilement machine à écrire</translation>
    </message>
    <message>
        <source>Reading Column</source>
        <translation>Colonne de lecture</translation>
    </message>
    <message>
        <source>Distraction-Free</source>
        <translation>Sans distraction</translation>
    </message>
</context>
<context>
    <name>lumen</name>
    <message>
        <source>the link has no destination</source>
        <translation>le lien n’a pas de destination</translation>
    </message>
    <message>
        <source>relative links to files are not opened</source>
        <translation>les liens relatifs vers des fichiers ne sont pas ouverts</translation>
    </message>
    <message>
        <source>links to local files are not opened</source>
        <translation>les liens vers des fichiers locaux ne sont pas ouverts</translation>
    </message>
    <message>
        <source>%1: links are not opened</source>
        <translation>les liens «&#xa0;%1:&#xa0;» ne sont pas ouverts</translation>
    </message>
    <message>
        <source>the address is not valid</source>
        <translation>l’adresse n’est pas valide</translation>
    </message>
    <message>
        <source>the address has no host</source>
        <translation>l’adresse n’a pas d’hôte</translation>
    </message>
    <message>
        <source>the address has no recipient</source>
        <translation>l’adresse n’a pas de destinataire</translation>
    </message>
    <message>
        <source>only web (http, https) and mail (mailto) links are opened, not %1:</source>
        <translation>seuls les liens web (http, https) et de messagerie (mailto) sont ouverts, pas %1:</translation>
    </message>
    <message>
        <source>Word document exported!</source>
        <translation>Document Word exporté&#xa0;!</translation>
    </message>
    <message>
        <source>Exporting Word document…</source>
        <translation>Exportation du document Word…</translation>
    </message>
    <message>
        <source>Export as Word</source>
        <translation>Exporter en Word</translation>
    </message>
    <message>
        <source>Export as Word…</source>
        <translation>Exporter en Word…</translation>
    </message>
    <message>
        <source>OpenDocument exported!</source>
        <translation>OpenDocument exporté&#xa0;!</translation>
    </message>
    <message>
        <source>Exporting OpenDocument…</source>
        <translation>Exportation en OpenDocument…</translation>
    </message>
    <message>
        <source>Export as OpenDocument</source>
        <translation>Exporter en OpenDocument</translation>
    </message>
    <message>
        <source>Export as OpenDocument…</source>
        <translation>Exporter en OpenDocument…</translation>
    </message>
    <message>
        <source>EPUB exported!</source>
        <translation>EPUB exporté&#xa0;!</translation>
    </message>
    <message>
        <source>Exporting EPUB…</source>
        <translation>Exportation de l’EPUB…</translation>
    </message>
    <message>
        <source>Export as EPUB</source>
        <translation>Exporter en EPUB</translation>
    </message>
    <message>
        <source>Export as EPUB…</source>
        <translation>Exporter en EPUB…</translation>
    </message>
    <message>
        <source>pandoc is not installed</source>
        <translation>pandoc n’est pas installé</translation>
    </message>
    <message>
        <source>pandoc&apos;s reading of the document could not be used</source>
        <translation>la lecture du document par pandoc est inutilisable</translation>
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
        <translation>À propos de Lumenpad</translation>
    </message>
</context>
<context>
    <name>lumen::CloseQuit</name>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentFile</name>
    <message>
        <source>No such file</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>C’est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>It is larger than 64 MiB</source>
        <translation>Le fichier dépasse 64 Mio</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>C’est un dossier</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>C’est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>C’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Aucun nom de fichier</translation>
    </message>
    <message>
        <source>Not valid UTF-8 text</source>
        <translation>Ce n’est pas du texte UTF-8 valide</translation>
    </message>
    <message>
        <source>It has more than %1 lines</source>
        <translation>Le fichier compte plus de %1 lignes</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentOpener</name>
    <message>
        <source>Opening %1…</source>
        <translation>Ouverture de %1…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not open %1: The file is on another computer</source>
        <translation>Impossible d’ouvrir %1&#xa0;: le fichier se trouve sur un autre ordinateur</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentSaver</name>
    <message>
        <source>Saved!</source>
        <translation>Enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>“%1” changed on disk since it was opened here.</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié sur le disque depuis son ouverture ici.</translation>
    </message>
    <message>
        <source>Overwrite replaces what is on disk now with this tab&apos;s text.</source>
        <translation>«&#xa0;Écraser&#xa0;» remplace le contenu actuel du disque par le texte de cet onglet.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>Échec de l’enregistrement&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentWriter</name>
    <message>
        <source>It is a folder</source>
        <translation>C’est un dossier</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Le dossier n’existe pas</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>The file was replaced while saving</source>
        <translation>Le fichier a été remplacé pendant l’enregistrement</translation>
    </message>
    <message>
        <source>No safety copy could be made: %1</source>
        <translation>Impossible de créer une copie de sécurité&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1; the old content is kept in %2</source>
        <translation>%1&#xa0;; l’ancien contenu est conservé dans %2</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Aucun nom de fichier</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>Le dossier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>lumen::Export</name>
    <message>
        <source>Not copied</source>
        <translation>Non copié</translation>
    </message>
    <message>
        <source>Copying Preview…</source>
        <translation>Copie de l’aperçu…</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>Copié dans le presse-papiers&#xa0;!</translation>
    </message>
    <message>
        <source>%1: “%2” is still opening</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» est encore en cours d’ouverture</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>Non exporté</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Échec de l’exportation&#xa0;: %1</translation>
    </message>
    <message>
        <source>HTML exported!</source>
        <translation>HTML exporté&#xa0;!</translation>
    </message>
    <message>
        <source>Exporting HTML…</source>
        <translation>Exportation du HTML…</translation>
    </message>
    <message>
        <source>PDF export failed: %1</source>
        <translation>Échec de l’exportation PDF&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid destination path</source>
        <translation>Chemin de destination non valide</translation>
    </message>
    <message>
        <source>Failed to write PDF data to file</source>
        <translation>Impossible d’écrire les données PDF dans le fichier</translation>
    </message>
    <message>
        <source>PDF exported!</source>
        <translation>PDF exporté&#xa0;!</translation>
    </message>
    <message>
        <source>Exporting PDF…</source>
        <translation>Exportation du PDF…</translation>
    </message>
    <message>
        <source>Export as HTML</source>
        <translation>Exporter en HTML</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
</context>
<context>
    <name>lumen::LoadedPdfRenderer</name>
    <message>
        <source>the engine could not be set up</source>
        <translation>le moteur n’a pas pu être préparé</translation>
    </message>
    <message>
        <source>The PDF renderer is not installed (%1 was not found)</source>
        <translation>Le moteur de rendu PDF n’est pas installé (%1 introuvable)</translation>
    </message>
    <message>
        <source>The PDF renderer could not be loaded: %1</source>
        <translation>Le moteur de rendu PDF n’a pas pu être chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The PDF renderer does not run as the root user unless QTWEBENGINE_DISABLE_SANDBOX=1 is set</source>
        <translation>Le moteur de rendu PDF ne fonctionne pas sous l’utilisateur root, sauf si QTWEBENGINE_DISABLE_SANDBOX=1 est défini</translation>
    </message>
</context>
<context>
    <name>lumen::LumenApp</name>
    <message>
        <source>About Lumenpad</source>
        <translation>À propos de Lumenpad</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Lumenpad</source>
        <translation>Quitter Lumenpad</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fermer l’onglet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Export as HTML…</source>
        <translation>Exporter en HTML…</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Copy Preview</source>
        <translation>Copier l’aperçu</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Toggle Dark Mode</source>
        <translation>Basculer le mode sombre</translation>
    </message>
    <message>
        <source>Toggle Preview Mode</source>
        <translation>Basculer le mode aperçu</translation>
    </message>
    <message>
        <source>Toggle Vim Mode</source>
        <translation>Basculer le mode Vim</translation>
    </message>
    <message>
        <source>Go to Heading…</source>
        <translation>Aller au titre…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Could not add “%1” to the dictionary: the personal word list could not be written. It is ignored until Lumenpad quits.</source>
        <translation>Impossible d’ajouter «&#xa0;%1&#xa0;» au dictionnaire&#xa0;: la liste de mots personnelle n’a pas pu être écrite. Le mot est ignoré jusqu’à la fermeture de Lumenpad.</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Remplacer…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>Smart Punctuation</source>
        <translation>Ponctuation intelligente</translation>
    </message>
    <message>
        <source>Next Misspelling</source>
        <translation>Faute d’orthographe suivante</translation>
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
        <translation>Lien non ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>no heading “#%1” in this document</source>
        <translation>aucun titre «&#xa0;#%1&#xa0;» dans ce document</translation>
    </message>
    <message>
        <source>no program to open %1</source>
        <translation>aucun programme pour ouvrir %1</translation>
    </message>
</context>
<context>
    <name>lumen::OutlinePopup</name>
    <message>
        <source>Go to heading</source>
        <translation>Aller au titre</translation>
    </message>
    <message>
        <source>No headings</source>
        <translation>Aucun titre</translation>
    </message>
    <message>
        <source>No matching headings</source>
        <translation>Aucun titre correspondant</translation>
    </message>
</context>
<context>
    <name>lumen::PreviewView</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>lumen::Recovery</name>
    <message>
        <source>Unsaved work is not protected from crashes: %1</source>
        <translation>Le travail non enregistré n’est pas protégé contre les plantages&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Recovered %n unsaved document(s)</source>
        <translation>
            <numerusform>%n document non enregistré récupéré</numerusform>
            <numerusform>%n documents non enregistrés récupérés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recovery file(s) too large to open were left in %1</source>
        <translation>
            <numerusform>%n fichier de récupération trop volumineux pour être ouvert a été laissé dans %1</numerusform>
            <numerusform>%n fichiers de récupération trop volumineux pour être ouverts ont été laissés dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged recovery file(s) were set aside in %1</source>
        <translation>
            <numerusform>%n fichier de récupération endommagé a été mis de côté dans %1</numerusform>
            <numerusform>%n fichiers de récupération endommagés ont été mis de côté dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more wait in %1 for the next start</source>
        <translation>
            <numerusform>%n autre attend le prochain démarrage dans %1</numerusform>
            <numerusform>%n autres attendent le prochain démarrage dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message numerus="yes">
        <source>: %1 and %n older</source>
        <translation>
            <numerusform>&#xa0;: %1 et %n plus ancien</numerusform>
            <numerusform>&#xa0;: %1 et %n plus anciens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::RecoveryFolder</name>
    <message>
        <source>it is a link</source>
        <translation>c’est un lien</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>Impossible de créer %1</translation>
    </message>
</context>
<context>
    <name>lumen::SearchBar</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Previous match (Shift+Enter, Shift+F3)</source>
        <translation>Occurrence précédente (Maj+Entrée, Maj+F3)</translation>
    </message>
    <message>
        <source>Next match (Enter, F3)</source>
        <translation>Occurrence suivante (Entrée, F3)</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace this match (Enter)</source>
        <translation>Remplacer cette occurrence (Entrée)</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Replace every match</source>
        <translation>Remplacer toutes les occurrences</translation>
    </message>
    <message>
        <source>1 replaced</source>
        <translation>1 remplacée</translation>
    </message>
    <message numerus="yes">
        <source>%1 replaced</source>
        <translation>
            <numerusform>%1 remplacée</numerusform>
            <numerusform>%1 remplacées</numerusform>
        </translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 occurrence</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 occurrence</numerusform>
            <numerusform>%1 occurrences</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::SpellOverlay</name>
    <message>
        <source>No Suggestions</source>
        <translation>Aucune suggestion</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>lumen::SpellingMenu</name>
    <message>
        <source>Check Spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
        <source>Spelling Language</source>
        <translation>Langue du correcteur</translation>
    </message>
    <message>
        <source>Check Spelling (no dictionary installed)</source>
        <translation>Vérifier l’orthographe (aucun dictionnaire installé)</translation>
    </message>
    <message>
        <source>Install a Hunspell dictionary, such as hunspell-en-us, to check spelling.</source>
        <translation>Installez un dictionnaire Hunspell, par exemple hunspell-fr, pour vérifier l’orthographe.</translation>
    </message>
</context>
<context>
    <name>lumen::StatusBar</name>
    <message>
        <source>INSERT</source>
        <translation>INSERTION</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <translation>Ln %1, col. %2</translation>
    </message>
    <message>
        <source>VISUAL</source>
        <translation>VISUEL</translation>
    </message>
</context>
<context>
    <name>lumen::TabDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>lumen::TextCountsLabel</name>
    <message>
        <source>%1 of 1 word</source>
        <translation>%1 sur 1 mot</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 words</source>
        <translation>
            <numerusform>%1 sur %2 mot</numerusform>
            <numerusform>%1 sur %2 mots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters, not counting spaces</source>
        <translation>
            <numerusform>%1 sur %2 caractère, espaces non compris</numerusform>
            <numerusform>%1 sur %2 caractères, espaces non compris</numerusform>
        </translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 mot</translation>
    </message>
    <message numerus="yes">
        <source>%1 words</source>
        <translation>
            <numerusform>%1 mot</numerusform>
            <numerusform>%1 mots</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters, not counting spaces</source>
        <translation>
            <numerusform>%1 caractère, espaces non compris</numerusform>
            <numerusform>%1 caractères, espaces non compris</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::Toast</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>lumen::Updater</name>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 octet</numerusform>
            <numerusform>%1 octets</numerusform>
        </translation>
    </message>
    <message>
        <source>The update feed is larger than %1.</source>
        <translation>Le flux de mises à jour dépasse %1.</translation>
    </message>
    <message>
        <source>The update feed is empty.</source>
        <translation>Le flux de mises à jour est vide.</translation>
    </message>
    <message>
        <source>The update feed is not valid JSON (%1 at byte %2).</source>
        <translation>Le flux de mises à jour n’est pas du JSON valide (%1 à l’octet %2).</translation>
    </message>
    <message>
        <source>The update feed is not a JSON object.</source>
        <translation>Le flux de mises à jour n’est pas un objet JSON.</translation>
    </message>
    <message>
        <source>The update feed has no &quot;version&quot; text.</source>
        <translation>Le flux de mises à jour ne contient pas de texte «&#xa0;version&#xa0;».</translation>
    </message>
    <message>
        <source>The update feed&apos;s version is not a release number such as 1.3.0.</source>
        <translation>La version du flux de mises à jour n’est pas un numéro de version tel que 1.3.0.</translation>
    </message>
    <message>
        <source>The update feed has no &quot;url&quot; text.</source>
        <translation>Le flux de mises à jour ne contient pas de texte «&#xa0;url&#xa0;».</translation>
    </message>
    <message>
        <source>The update feed&apos;s download address is not an http(s) web address.</source>
        <translation>L’adresse de téléchargement du flux de mises à jour n’est pas une adresse web http(s).</translation>
    </message>
    <message>
        <source>This build does not know its own version.</source>
        <translation>Cette compilation ne connaît pas son propre numéro de version.</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 seconde</numerusform>
            <numerusform>%1 secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>The update server refused the connection.</source>
        <translation>Le serveur de mises à jour a refusé la connexion.</translation>
    </message>
    <message>
        <source>The update server %1 could not be found.</source>
        <translation>Le serveur de mises à jour %1 est introuvable.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>La connexion au serveur de mises à jour a expiré.</translation>
    </message>
    <message>
        <source>A secure connection to the update server failed: %1</source>
        <translation>La connexion sécurisée au serveur de mises à jour a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The update server answered HTTP %1%2.</source>
        <translation>Le serveur de mises à jour a répondu HTTP %1%2.</translation>
    </message>
    <message>
        <source>The update server could not be reached: %1</source>
        <translation>Le serveur de mises à jour est injoignable&#xa0;: %1</translation>
    </message>
    <message>
        <source>The update server did not answer within %1.</source>
        <translation>Le serveur de mises à jour n’a pas répondu dans un délai de %1.</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed: updates are checked over HTTPS only.</source>
        <translation>L’adresse de mise à jour %1 n’est pas autorisée&#xa0;: les mises à jour ne sont vérifiées que par HTTPS.</translation>
    </message>
    <message>
        <source>The update server redirected too many times.</source>
        <translation>Le serveur de mises à jour a effectué trop de redirections.</translation>
    </message>
    <message>
        <source>The update server redirected to %1, which is not an HTTPS address.</source>
        <translation>Le serveur de mises à jour a redirigé vers %1, qui n’est pas une adresse HTTPS.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Lumenpad is up to date.</source>
        <translation>Lumenpad est à jour.</translation>
    </message>
    <message>
        <source>You have version %1; the newest release is %2.</source>
        <translation>Vous avez la version %1&#xa0;; la plus récente est la %2.</translation>
    </message>
    <message>
        <source>Lumenpad %1 is available.</source>
        <translation>Lumenpad %1 est disponible.</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Vous avez la version %1.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>Télécharger…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>Impossible de rechercher des mises à jour.</translation>
    </message>
</context>
<context>
    <name>lumen::WebEnginePdfRenderer</name>
    <message>
        <source>The renderer did not finish in time</source>
        <translation>Le moteur de rendu n’a pas terminé à temps</translation>
    </message>
    <message>
        <source>The renderer stopped unexpectedly</source>
        <translation>Le moteur de rendu s’est arrêté de façon inattendue</translation>
    </message>
    <message>
        <source>The renderer could not start</source>
        <translation>Le moteur de rendu n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>The document could not be prepared: %1</source>
        <translation>Impossible de préparer le document&#xa0;: %1</translation>
    </message>
    <message>
        <source>The document could not be laid out</source>
        <translation>Impossible de mettre en page le document</translation>
    </message>
    <message>
        <source>Printing returned no data</source>
        <translation>L’impression n’a renvoyé aucune donnée</translation>
    </message>
    <message>
        <source>The document is too long for a single page</source>
        <translation>Le document est trop long pour une seule page</translation>
    </message>
    <message>
        <source>The laid-out document could not be measured</source>
        <translation>Impossible de mesurer le document mis en page</translation>
    </message>
    <message>
        <source>The document did not fit on a single page</source>
        <translation>Le document ne tenait pas sur une seule page</translation>
    </message>
</context>
</TS>
