#pragma once
// The preview as assistive technology sees it: a read-only document whose
// text interface reads the rendered text (the plain text a copy of the
// whole preview gives), with the selection as its one selection and the
// selection's end as the caret; its children are the headings and links,
// named by their text.
class QObject;

namespace lumen {

class PreviewView;

// Makes Qt's accessibility ask this module for PreviewView's interface;
// idempotent.
void install_preview_accessibility();

// Tell assistive technology what changed; cheap when none listens.
void preview_text_changed(PreviewView *view);
void preview_selection_changed(PreviewView *view);

} // namespace lumen
