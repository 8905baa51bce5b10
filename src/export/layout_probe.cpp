#include "export/layout_probe.h"

#include "export/pdf_page.h"

namespace lumen {

namespace {

// Runs after the page has loaded. The document cannot run code, but its
// markup can still shadow `document`'s properties by naming elements after
// them, so everything on the document is read through the prototype.
//
// Print lays the document out in a column of the page's content width and
// shrinks it when something sticks out to the right; the document's raw HTML
// (style sheets with media queries or @page rules, inline styles, layouts
// whose print has not been compared with the screen) can make print differ
// from screen. For any of those the script declines rather than guess.
//
// The root is pinned to the printed width for the measurement and then given
// back its own style attribute, so the print that follows lays out the page
// as loaded.
const char *const SCRIPT = R"js((() => {
  const W = %1;
  const D = Document.prototype;
  const own = (name) => Object.getOwnPropertyDescriptor(D, name).get.call(document);
  const root = own('documentElement'), body = own('body');
  if (!(root instanceof HTMLHtmlElement) || !(body instanceof HTMLBodyElement))
    return 'declined: no body';
  // Markdown's own elements only: the document's raw HTML could bring
  // layouts (flex, grids, floats, inline styles) whose printed height has not
  // been checked against the screen's. One XPath query, so the check costs
  // no script object per element.
  const tags = ['p', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6', 'ul', 'ol', 'li', 'blockquote', 'pre', 'code', 'em',
                'strong', 'del', 'a', 'img', 'hr', 'br', 'table', 'thead', 'tbody', 'tr', 'th', 'td'];
  const names = ['href', 'title', 'src', 'alt', 'start'];
  const other_element = '//body//*[not(' + tags.map((t) => 'self::' + t).join(' or ') + ')]';
  const other_attribute = '//body//@*[not(' + names.map((n) => "name()='" + n + "'").join(' or ')
      + " or (name()='class' and (parent::code or (parent::a and .='lumen-page-end')))"
      + " or (name()='style' and (parent::td or parent::th) and (.='text-align: left'"
      + " or .='text-align: center' or .='text-align: right')))]";
  const found = D.evaluate.call(document, 'boolean(' + other_element + ' | ' + other_attribute + ')', document,
                                null, XPathResult.BOOLEAN_TYPE, null);
  if (found.booleanValue !== false) return 'declined: raw HTML';
  const sheets = own('styleSheets');
  if (sheets.length !== 1) return 'declined: style sheets of the document';
  for (const image of own('images'))
    if (!image.complete) return 'not ready';

  const had_style = root.hasAttribute('style');
  const style = root.getAttribute('style');
  root.style.setProperty('width', W + 'px', 'important');
  try {
    const root_box = root.getBoundingClientRect();
    const body_box = body.getBoundingClientRect();
    if (own('fonts').status !== 'loaded') return 'not ready';
    const root_style = getComputedStyle(root), body_style = getComputedStyle(body);
    if (Math.abs(root_box.width - W) > 1 / 64 || parseFloat(root_style.marginLeft) !== 0
        || parseFloat(root_style.marginRight) !== 0)
      return 'declined: the root does not take the column';
    if (body_style.position !== 'relative' || body_style.writingMode !== 'horizontal-tb')
      return 'declined: body position';
    if (body.scrollWidth > Math.ceil(body_box.width) || root.scrollWidth > Math.max(innerWidth, Math.ceil(W)))
      return 'declined: wider than the column';
    // Print gives each table row a whole number of pixels; the screen keeps
    // the fraction.
    let rows = 0;
    for (const row of body.getElementsByTagName('tr')) {
      const height = row.getBoundingClientRect().height;
      rows += Math.round(height) - height;
    }
    return body_box.bottom - parseFloat(body_style.borderBottomWidth) - root_box.top + rows;
  } finally {
    if (had_style) root.setAttribute('style', style);
    else root.removeAttribute('style');
  }
})())js";

} // namespace

QString layout_probe_script()
{
    return QString::fromLatin1(SCRIPT).arg(PdfPageLayout::CONTENT_WIDTH_PX, 0, 'g', 17);
}

LayoutProbe read_layout_probe(const QVariant &result)
{
    if (result.typeId() == QMetaType::Double || result.typeId() == QMetaType::Int
        || result.typeId() == QMetaType::LongLong) {
        const double px = result.toDouble();
        if (!(px >= 0) || px > PdfPageLayout::MAX_PAGE_HEIGHT / PdfPageLayout::PT_PER_PX)
            return {LayoutProbe::Declined, 0, QStringLiteral("implausible height")};
        return {LayoutProbe::Measured, px * PdfPageLayout::PRINTED_PT_PER_PX, {}};
    }
    const QString text = result.toString();
    if (text == u"not ready") return {LayoutProbe::NotReady, 0, {}};
    return {LayoutProbe::Declined, 0, text.isEmpty() ? QStringLiteral("no result") : text};
}

} // namespace lumen
