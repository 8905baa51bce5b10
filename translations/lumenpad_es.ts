<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>EditMenu</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>FormatMenu</name>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Código en línea</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Encabezado 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Encabezado 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Encabezado 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Encabezado 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Encabezado 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Encabezado 6</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Lista con viñetas</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Lista numerada</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Cita</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloque de código</translation>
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
        <translation>&lt;h2&gt;Markdown en Lumenpad&lt;/h2&gt;
&lt;p&gt;Lumenpad lee CommonMark con las tablas y el tachado de GitHub. La vista previa, las exportaciones a HTML y PDF y «Copiar vista previa» muestran lo mismo.&lt;/p&gt;
&lt;h3&gt;Qué se representa&lt;/h3&gt;
&lt;table cellpadding=&quot;4&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;# Title&lt;/code&gt; &amp;hellip; &lt;code&gt;###### Title&lt;/code&gt;, o una línea subrayada con &lt;code&gt;===&lt;/code&gt; o &lt;code&gt;---&lt;/code&gt;&lt;/td&gt;&lt;td&gt;encabezados, niveles 1 a 6&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;*italic*&lt;/code&gt; o &lt;code&gt;_italic_&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;i&gt;cursiva&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;**bold**&lt;/code&gt; o &lt;code&gt;__bold__&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;negrita&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;~~struck~~&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;s&gt;tachado&lt;/s&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;`code`&lt;/code&gt;&lt;/td&gt;&lt;td&gt;&lt;code&gt;code&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;[text](https://example.org)&lt;/code&gt;, &lt;code&gt;&amp;lt;https://example.org&amp;gt;&lt;/code&gt;&lt;/td&gt;&lt;td&gt;enlaces&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;- item&lt;/code&gt;, &lt;code&gt;* item&lt;/code&gt;, &lt;code&gt;+ item&lt;/code&gt;, &lt;code&gt;1. item&lt;/code&gt;&lt;/td&gt;&lt;td&gt;listas; sangre un elemento bajo el texto del anterior para anidarlo (Tab lo hace)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;&amp;gt; quoted&lt;/code&gt;&lt;/td&gt;&lt;td&gt;citas en bloque, anidadas con &lt;code&gt;&amp;gt; &amp;gt;&lt;/code&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;líneas &lt;code&gt;```&lt;/code&gt; alrededor del código, o código sangrado con cuatro espacios&lt;/td&gt;&lt;td&gt;bloques de código&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;| a | b |&lt;/code&gt; sobre &lt;code&gt;|---|:-:|&lt;/code&gt;&lt;/td&gt;&lt;td&gt;tablas, con alineación de columnas&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;code&gt;---&lt;/code&gt;, &lt;code&gt;***&lt;/code&gt; solos en una línea&lt;/td&gt;&lt;td&gt;una línea horizontal&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;dos espacios o &lt;code&gt;\&lt;/code&gt; al final de una línea&lt;/td&gt;&lt;td&gt;un salto de línea dentro del párrafo&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;h3&gt;Qué no se representa&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Las casillas de tareas (&lt;code&gt;- [ ] to do&lt;/code&gt;) quedan como texto literal: los corchetes se ven tal como se escribieron.&lt;/li&gt;
&lt;li&gt;Las notas al pie (&lt;code&gt;[^1]&lt;/code&gt;) quedan como texto literal.&lt;/li&gt;
&lt;li&gt;Las imágenes (&lt;code&gt;![description](picture.png)&lt;/code&gt;) muestran su descripción, no la imagen.&lt;/li&gt;
&lt;li&gt;Las direcciones web sueltas no se convierten en enlaces; escríbalas entre &lt;code&gt;&amp;lt;&amp;gt;&lt;/code&gt;.&lt;/li&gt;
&lt;li&gt;El HTML escrito en el texto se omite en la vista previa; las exportaciones a HTML y PDF lo transmiten tal como está escrito.&lt;/li&gt;
&lt;li&gt;Los metadatos iniciales (front matter), las fórmulas matemáticas y los diagramas no tienen aquí un significado propio.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Markdown Reference</source>
        <translation>Referencia de Markdown</translation>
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
        <translation>%1 (requiere pandoc)</translation>
    </message>
    <message>
        <source>Install pandoc to export this format.</source>
        <translation>Instale pandoc para exportar a este formato.</translation>
    </message>
</context>
<context>
    <name>PandocRun</name>
    <message>
        <source>pandoc could not be started (%1)</source>
        <translation>no se pudo iniciar pandoc (%1)</translation>
    </message>
    <message>
        <source>pandoc did not finish within a second</source>
        <translation>pandoc no terminó en un segundo</translation>
    </message>
    <message>
        <source>pandoc did not finish within %1 seconds</source>
        <translation>pandoc no terminó en %1 segundos</translation>
    </message>
    <message>
        <source>pandoc is not installed</source>
        <translation>pandoc no está instalado</translation>
    </message>
    <message>
        <source>pandoc stopped unexpectedly</source>
        <translation>pandoc se detuvo inesperadamente</translation>
    </message>
    <message>
        <source>pandoc stopped unexpectedly: %1</source>
        <translation>pandoc se detuvo inesperadamente: %1</translation>
    </message>
    <message>
        <source>pandoc ended with status %1</source>
        <translation>pandoc terminó con el estado %1</translation>
    </message>
    <message>
        <source>pandoc wrote nothing</source>
        <translation>pandoc no escribió nada</translation>
    </message>
</context>
<context>
    <name>PasteMenu</name>
    <message>
        <source>Paste as Markdown</source>
        <translation>Pegar como Markdown</translation>
    </message>
    <message>
        <source>Paste as Markdown (needs pandoc)</source>
        <translation>Pegar como Markdown (requiere pandoc)</translation>
    </message>
</context>
<context>
    <name>ShortcutsList</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Next word</source>
        <translation>Palabra siguiente</translation>
    </message>
    <message>
        <source>Previous word</source>
        <translation>Palabra anterior</translation>
    </message>
    <message>
        <source>Start of line</source>
        <translation>Inicio de línea</translation>
    </message>
    <message>
        <source>End of line</source>
        <translation>Fin de línea</translation>
    </message>
    <message>
        <source>First character of line</source>
        <translation>Primer carácter de la línea</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Primera línea</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Última línea</translation>
    </message>
    <message>
        <source>Insert before the cursor</source>
        <translation>Insertar antes del cursor</translation>
    </message>
    <message>
        <source>Insert after the cursor</source>
        <translation>Insertar después del cursor</translation>
    </message>
    <message>
        <source>Insert at the end of the line</source>
        <translation>Insertar al final de la línea</translation>
    </message>
    <message>
        <source>Insert at the start of the line</source>
        <translation>Insertar al principio de la línea</translation>
    </message>
    <message>
        <source>New line below</source>
        <translation>Nueva línea debajo</translation>
    </message>
    <message>
        <source>New line above</source>
        <translation>Nueva línea encima</translation>
    </message>
    <message>
        <source>Delete character</source>
        <translation>Borrar carácter</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Borrar línea</translation>
    </message>
    <message>
        <source>Copy line</source>
        <translation>Copiar línea</translation>
    </message>
    <message>
        <source>Paste below</source>
        <translation>Pegar debajo</translation>
    </message>
    <message>
        <source>Paste above</source>
        <translation>Pegar encima</translation>
    </message>
    <message>
        <source>Delete to end of line</source>
        <translation>Borrar hasta el final de la línea</translation>
    </message>
    <message>
        <source>Change to end of line</source>
        <translation>Cambiar hasta el final de la línea</translation>
    </message>
    <message>
        <source>Join lines</source>
        <translation>Unir líneas</translation>
    </message>
    <message>
        <source>Change line</source>
        <translation>Cambiar línea</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Back to Normal mode</source>
        <translation>Volver al modo Normal</translation>
    </message>
    <message>
        <source>Select (Visual mode); the Format commands act on the selection</source>
        <translation>Seleccionar (modo Visual); los comandos de Formato actúan sobre la selección</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Borrar la selección</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copiar la selección</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Indent, or nest a list item</source>
        <translation>Sangrar, o anidar un elemento de lista</translation>
    </message>
    <message>
        <source>Outdent, or bring a list item out</source>
        <translation>Quitar sangría, o subir de nivel un elemento de lista</translation>
    </message>
    <message>
        <source>Continue a list or quote</source>
        <translation>Continuar una lista o una cita</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Pestañas</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Modal mode (Normal)</source>
        <translation>Edición modal (Normal)</translation>
    </message>
    <message>
        <source>Repeat: a count before the command</source>
        <translation>Repetir: un número antes del comando</translation>
    </message>
    <message>
        <source>Modal mode (Insert)</source>
        <translation>Edición modal (Insertar)</translation>
    </message>
    <message>
        <source>Modal mode (Visual)</source>
        <translation>Edición modal (Visual)</translation>
    </message>
    <message>
        <source>Stretch the selection: the motions of Normal mode</source>
        <translation>Ampliar la selección: los movimientos del modo Normal</translation>
    </message>
</context>
<context>
    <name>TabShortcuts</name>
    <message>
        <source>Switch to tab 1 to 9</source>
        <translation>Ir a la pestaña 1 a 9</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>Previous Tab</source>
        <translation>Pestaña anterior</translation>
    </message>
    <message>
        <source>Next Tab</source>
        <translation>Pestaña siguiente</translation>
    </message>
</context>
<context>
    <name>WritingMenu</name>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Focus On</source>
        <translation>Enfocar</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Sentence</source>
        <translation>Oración</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Typewriter Scrolling</source>
        <translation>Desplazamiento de máquina de escribir</translation>
    </message>
    <message>
        <source>Reading Column</source>
        <translation>Columna de lectura</translation>
    </message>
    <message>
        <source>Distraction-Free</source>
        <translation>Sin distracciones</translation>
    </message>
</context>
<context>
    <name>lumen</name>
    <message>
        <source>the link has no destination</source>
        <translation>el enlace no tiene destino</translation>
    </message>
    <message>
        <source>relative links to files are not opened</source>
        <translation>no se abren enlaces relativos a archivos</translation>
    </message>
    <message>
        <source>links to local files are not opened</source>
        <translation>no se abren enlaces a archivos locales</translation>
    </message>
    <message>
        <source>%1: links are not opened</source>
        <translation>no se abren enlaces «%1:»</translation>
    </message>
    <message>
        <source>the address is not valid</source>
        <translation>la dirección no es válida</translation>
    </message>
    <message>
        <source>the address has no host</source>
        <translation>la dirección no tiene servidor</translation>
    </message>
    <message>
        <source>the address has no recipient</source>
        <translation>la dirección no tiene destinatario</translation>
    </message>
    <message>
        <source>only web (http, https) and mail (mailto) links are opened, not %1:</source>
        <translation>solo se abren enlaces web (http, https) y de correo (mailto), no %1:</translation>
    </message>
    <message>
        <source>Word document exported!</source>
        <translation>¡Documento de Word exportado!</translation>
    </message>
    <message>
        <source>Exporting Word document…</source>
        <translation>Exportando documento de Word…</translation>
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
        <translation>¡OpenDocument exportado!</translation>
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
        <translation>¡EPUB exportado!</translation>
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
        <translation>pandoc no está instalado</translation>
    </message>
    <message>
        <source>pandoc&apos;s reading of the document could not be used</source>
        <translation>no se pudo usar la lectura del documento hecha por pandoc</translation>
    </message>
</context>
<context>
    <name>lumen::AboutView</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>About Lumenpad</source>
        <translation>Acerca de Lumenpad</translation>
    </message>
</context>
<context>
    <name>lumen::CloseQuit</name>
    <message>
        <source>Your changes will be lost if you don&apos;t save them.</source>
        <translation>Si no guarda los cambios, se perderán.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>¿Guardar los cambios en «%1»?</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentFile</name>
    <message>
        <source>No such file</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>It is a socket, not a file</source>
        <translation>Es un socket, no un archivo</translation>
    </message>
    <message>
        <source>It is larger than 64 MiB</source>
        <translation>Ocupa más de 64 MiB</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file</source>
        <translation>Es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Sin nombre de archivo</translation>
    </message>
    <message>
        <source>Not valid UTF-8 text</source>
        <translation>No es texto UTF-8 válido</translation>
    </message>
    <message>
        <source>It has more than %1 lines</source>
        <translation>Tiene más de %1 líneas</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentOpener</name>
    <message>
        <source>Opening %1…</source>
        <translation>Abriendo %1…</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not open %1: The file is on another computer</source>
        <translation>No se pudo abrir %1: el archivo está en otro equipo</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentSaver</name>
    <message>
        <source>Saved!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>“%1” changed on disk since it was opened here.</source>
        <translation>«%1» ha cambiado en el disco desde que se abrió aquí.</translation>
    </message>
    <message>
        <source>Overwrite replaces what is on disk now with this tab&apos;s text.</source>
        <translation>«Sobrescribir» reemplaza lo que hay ahora en el disco por el texto de esta pestaña.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save failed: %1</source>
        <translation>No se pudo guardar: %1</translation>
    </message>
</context>
<context>
    <name>lumen::DocumentWriter</name>
    <message>
        <source>It is a folder</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>El archivo es de solo lectura</translation>
    </message>
    <message>
        <source>The file was replaced while saving</source>
        <translation>El archivo se reemplazó mientras se guardaba</translation>
    </message>
    <message>
        <source>No safety copy could be made: %1</source>
        <translation>No se pudo crear una copia de seguridad: %1</translation>
    </message>
    <message>
        <source>%1; the old content is kept in %2</source>
        <translation>%1; el contenido anterior se conserva en %2</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Sin nombre de archivo</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The folder is read-only</source>
        <translation>La carpeta es de solo lectura</translation>
    </message>
</context>
<context>
    <name>lumen::Export</name>
    <message>
        <source>Not copied</source>
        <translation>No copiado</translation>
    </message>
    <message>
        <source>Copying Preview…</source>
        <translation>Copiando la vista previa…</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>¡Copiado al portapapeles!</translation>
    </message>
    <message>
        <source>%1: “%2” is still opening</source>
        <translation>%1: «%2» aún se está abriendo</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>No exportado</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Falló la exportación: %1</translation>
    </message>
    <message>
        <source>HTML exported!</source>
        <translation>¡HTML exportado!</translation>
    </message>
    <message>
        <source>Exporting HTML…</source>
        <translation>Exportando HTML…</translation>
    </message>
    <message>
        <source>PDF export failed: %1</source>
        <translation>Falló la exportación a PDF: %1</translation>
    </message>
    <message>
        <source>Invalid destination path</source>
        <translation>Ruta de destino no válida</translation>
    </message>
    <message>
        <source>Failed to write PDF data to file</source>
        <translation>No se pudieron escribir los datos PDF en el archivo</translation>
    </message>
    <message>
        <source>PDF exported!</source>
        <translation>¡PDF exportado!</translation>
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
        <translation>no se pudo preparar el motor</translation>
    </message>
    <message>
        <source>The PDF renderer is not installed (%1 was not found)</source>
        <translation>El renderizador de PDF no está instalado (no se encontró %1)</translation>
    </message>
    <message>
        <source>The PDF renderer could not be loaded: %1</source>
        <translation>No se pudo cargar el renderizador de PDF: %1</translation>
    </message>
    <message>
        <source>The PDF renderer does not run as the root user unless QTWEBENGINE_DISABLE_SANDBOX=1 is set</source>
        <translation>El generador de PDF no se ejecuta como usuario root a menos que QTWEBENGINE_DISABLE_SANDBOX=1 esté definido</translation>
    </message>
</context>
<context>
    <name>lumen::LumenApp</name>
    <message>
        <source>About Lumenpad</source>
        <translation>Acerca de Lumenpad</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Lumenpad</source>
        <translation>Salir de Lumenpad</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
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
        <translation>Copiar vista previa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Toggle Dark Mode</source>
        <translation>Alternar modo oscuro</translation>
    </message>
    <message>
        <source>Toggle Preview Mode</source>
        <translation>Alternar modo de vista previa</translation>
    </message>
    <message>
        <source>Toggle Vim Mode</source>
        <translation>Alternar modo Vim</translation>
    </message>
    <message>
        <source>Go to Heading…</source>
        <translation>Ir al encabezado…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Could not add “%1” to the dictionary: the personal word list could not be written. It is ignored until Lumenpad quits.</source>
        <translation>No se pudo añadir «%1» al diccionario: no se pudo escribir la lista personal de palabras. Se ignorará hasta que Lumenpad se cierre.</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Reemplazar…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Smart Punctuation</source>
        <translation>Puntuación inteligente</translation>
    </message>
    <message>
        <source>Next Misspelling</source>
        <translation>Siguiente error ortográfico</translation>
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
        <translation>Enlace no abierto: %1</translation>
    </message>
    <message>
        <source>no heading “#%1” in this document</source>
        <translation>no hay ningún encabezado «#%1» en este documento</translation>
    </message>
    <message>
        <source>no program to open %1</source>
        <translation>no hay ningún programa para abrir %1</translation>
    </message>
</context>
<context>
    <name>lumen::OutlinePopup</name>
    <message>
        <source>Go to heading</source>
        <translation>Ir al encabezado</translation>
    </message>
    <message>
        <source>No headings</source>
        <translation>Sin encabezados</translation>
    </message>
    <message>
        <source>No matching headings</source>
        <translation>Ningún encabezado coincide</translation>
    </message>
</context>
<context>
    <name>lumen::PreviewView</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>lumen::Recovery</name>
    <message>
        <source>Unsaved work is not protected from crashes: %1</source>
        <translation>El trabajo sin guardar no está protegido contra fallos: %1</translation>
    </message>
    <message numerus="yes">
        <source>Recovered %n unsaved document(s)</source>
        <translation>
            <numerusform>Se recuperó %n documento sin guardar</numerusform>
            <numerusform>Se recuperaron %n documentos sin guardar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recovery file(s) too large to open were left in %1</source>
        <translation>
            <numerusform>%n archivo de recuperación demasiado grande para abrirse se dejó en %1</numerusform>
            <numerusform>%n archivos de recuperación demasiado grandes para abrirse se dejaron en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged recovery file(s) were set aside in %1</source>
        <translation>
            <numerusform>%n archivo de recuperación dañado se apartó en %1</numerusform>
            <numerusform>%n archivos de recuperación dañados se apartaron en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more wait in %1 for the next start</source>
        <translation>
            <numerusform>%n más espera en %1 al próximo inicio</numerusform>
            <numerusform>%n más esperan en %1 al próximo inicio</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message numerus="yes">
        <source>: %1 and %n older</source>
        <translation>
            <numerusform>: %1 y %n más antiguo</numerusform>
            <numerusform>: %1 y %n más antiguos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::RecoveryFolder</name>
    <message>
        <source>it is a link</source>
        <translation>es un enlace</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 cannot be made</source>
        <translation>No se puede crear %1</translation>
    </message>
</context>
<context>
    <name>lumen::SearchBar</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Previous match (Shift+Enter, Shift+F3)</source>
        <translation>Coincidencia anterior (Mayúsculas+Intro, Mayúsculas+F3)</translation>
    </message>
    <message>
        <source>Next match (Enter, F3)</source>
        <translation>Coincidencia siguiente (Intro, F3)</translation>
    </message>
    <message>
        <source>Close (Escape)</source>
        <translation>Cerrar (Escape)</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace this match (Enter)</source>
        <translation>Reemplazar esta coincidencia (Intro)</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Replace every match</source>
        <translation>Reemplazar todas las coincidencias</translation>
    </message>
    <message>
        <source>1 replaced</source>
        <translation>1 reemplazada</translation>
    </message>
    <message numerus="yes">
        <source>%1 replaced</source>
        <translation>
            <numerusform>%1 reemplazada</numerusform>
            <numerusform>%1 reemplazadas</numerusform>
        </translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 coincidencia</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 coincidencia</numerusform>
            <numerusform>%1 coincidencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lumen::SpellOverlay</name>
    <message>
        <source>No Suggestions</source>
        <translation>Sin sugerencias</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Añadir al diccionario</translation>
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
        <translation>Revisar la ortografía</translation>
    </message>
    <message>
        <source>Spelling Language</source>
        <translation>Idioma del corrector</translation>
    </message>
    <message>
        <source>Check Spelling (no dictionary installed)</source>
        <translation>Revisar la ortografía (no hay ningún diccionario instalado)</translation>
    </message>
    <message>
        <source>Install a Hunspell dictionary, such as hunspell-en-us, to check spelling.</source>
        <translation>Instale un diccionario de Hunspell, como hunspell-es, para revisar la ortografía.</translation>
    </message>
</context>
<context>
    <name>lumen::StatusBar</name>
    <message>
        <source>INSERT</source>
        <translation>INSERTAR</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <translation>Lín. %1, col. %2</translation>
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
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>lumen::TextCountsLabel</name>
    <message>
        <source>%1 of 1 word</source>
        <translation>%1 de 1 palabra</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 words</source>
        <translation>
            <numerusform>%1 de %2 palabra</numerusform>
            <numerusform>%1 de %2 palabras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 characters, not counting spaces</source>
        <translation>
            <numerusform>%1 de %2 carácter, sin contar espacios</numerusform>
            <numerusform>%1 de %2 caracteres, sin contar espacios</numerusform>
        </translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 palabra</translation>
    </message>
    <message numerus="yes">
        <source>%1 words</source>
        <translation>
            <numerusform>%1 palabra</numerusform>
            <numerusform>%1 palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 min</source>
        <translation>%1 · %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%1 characters, not counting spaces</source>
        <translation>
            <numerusform>%1 carácter, sin contar espacios</numerusform>
            <numerusform>%1 caracteres, sin contar espacios</numerusform>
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
        <translation>La fuente de actualizaciones ocupa más de %1.</translation>
    </message>
    <message>
        <source>The update feed is empty.</source>
        <translation>La fuente de actualizaciones está vacía.</translation>
    </message>
    <message>
        <source>The update feed is not valid JSON (%1 at byte %2).</source>
        <translation>La fuente de actualizaciones no es JSON válido (%1 en el byte %2).</translation>
    </message>
    <message>
        <source>The update feed is not a JSON object.</source>
        <translation>La fuente de actualizaciones no es un objeto JSON.</translation>
    </message>
    <message>
        <source>The update feed has no &quot;version&quot; text.</source>
        <translation>La fuente de actualizaciones no tiene el texto «version».</translation>
    </message>
    <message>
        <source>The update feed&apos;s version is not a release number such as 1.3.0.</source>
        <translation>La versión de la fuente de actualizaciones no es un número de versión como 1.3.0.</translation>
    </message>
    <message>
        <source>The update feed has no &quot;url&quot; text.</source>
        <translation>La fuente de actualizaciones no tiene el texto «url».</translation>
    </message>
    <message>
        <source>The update feed&apos;s download address is not an http(s) web address.</source>
        <translation>La dirección de descarga de la fuente de actualizaciones no es una dirección web http(s).</translation>
    </message>
    <message>
        <source>This build does not know its own version.</source>
        <translation>Esta compilación no conoce su propia versión.</translation>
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
        <translation>El servidor de actualizaciones rechazó la conexión.</translation>
    </message>
    <message>
        <source>The update server %1 could not be found.</source>
        <translation>No se encontró el servidor de actualizaciones %1.</translation>
    </message>
    <message>
        <source>The connection to the update server timed out.</source>
        <translation>Se agotó el tiempo de conexión con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>A secure connection to the update server failed: %1</source>
        <translation>Falló la conexión segura con el servidor de actualizaciones: %1</translation>
    </message>
    <message>
        <source>The update server answered HTTP %1%2.</source>
        <translation>El servidor de actualizaciones respondió HTTP %1%2.</translation>
    </message>
    <message>
        <source>The update server could not be reached: %1</source>
        <translation>No se pudo contactar con el servidor de actualizaciones: %1</translation>
    </message>
    <message>
        <source>The update server did not answer within %1.</source>
        <translation>El servidor de actualizaciones no respondió en %1.</translation>
    </message>
    <message>
        <source>The update address %1 is not allowed: updates are checked over HTTPS only.</source>
        <translation>La dirección de actualización %1 no está permitida: las actualizaciones solo se buscan por HTTPS.</translation>
    </message>
    <message>
        <source>The update server redirected too many times.</source>
        <translation>El servidor de actualizaciones redirigió demasiadas veces.</translation>
    </message>
    <message>
        <source>The update server redirected to %1, which is not an HTTPS address.</source>
        <translation>El servidor de actualizaciones redirigió a %1, que no es una dirección HTTPS.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Lumenpad is up to date.</source>
        <translation>Lumenpad está actualizado.</translation>
    </message>
    <message>
        <source>You have version %1; the newest release is %2.</source>
        <translation>Tiene la versión %1; la más reciente es la %2.</translation>
    </message>
    <message>
        <source>Lumenpad %1 is available.</source>
        <translation>Lumenpad %1 está disponible.</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <translation>Tiene la versión %1.</translation>
    </message>
    <message>
        <source>Download…</source>
        <translation>Descargar…</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Could not check for updates.</source>
        <translation>No se pudieron buscar actualizaciones.</translation>
    </message>
</context>
<context>
    <name>lumen::WebEnginePdfRenderer</name>
    <message>
        <source>The renderer did not finish in time</source>
        <translation>El motor de renderizado no terminó a tiempo</translation>
    </message>
    <message>
        <source>The renderer stopped unexpectedly</source>
        <translation>El motor de renderizado se detuvo inesperadamente</translation>
    </message>
    <message>
        <source>The renderer could not start</source>
        <translation>No se pudo iniciar el motor de renderizado</translation>
    </message>
    <message>
        <source>The document could not be prepared: %1</source>
        <translation>No se pudo preparar el documento: %1</translation>
    </message>
    <message>
        <source>The document could not be laid out</source>
        <translation>No se pudo maquetar el documento</translation>
    </message>
    <message>
        <source>Printing returned no data</source>
        <translation>La impresión no devolvió datos</translation>
    </message>
    <message>
        <source>The document is too long for a single page</source>
        <translation>El documento es demasiado largo para una sola página</translation>
    </message>
    <message>
        <source>The laid-out document could not be measured</source>
        <translation>No se pudo medir el documento maquetado</translation>
    </message>
    <message>
        <source>The document did not fit on a single page</source>
        <translation>El documento no cupo en una sola página</translation>
    </message>
</context>
</TS>
