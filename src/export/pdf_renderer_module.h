#pragma once
// The entry of the PDF renderer's module (lumenpad-pdf), which the
// application loads at the first PDF export: a C function, so the name the
// loader resolves is the name written here.
namespace lumen {
class PdfRenderer;
}

// Makes a renderer; the caller owns it. Null when the engine cannot be set up.
extern "C" lumen::PdfRenderer *lumenpad_make_pdf_renderer();
using LumenpadMakePdfRenderer = lumen::PdfRenderer *(*)();
inline constexpr char LUMENPAD_MAKE_PDF_RENDERER[] = "lumenpad_make_pdf_renderer";
