/*
 * Turns a Qt key event into a Keystroke by copying four modifier flags and reducing the key to a
 * lower-case letter, a character or a fixed name. The branches are tried in order, with the
 * modifier check first and the name table last. The table has a second job: its "unknown" answer
 * tells the modifier check that Qt's code has no name here.
 */
#include "platform/key_names.h"

#include <QKeyEvent>

namespace lumen {

namespace {

QString named_key(int key)
{
    switch (key) {
    case Qt::Key_Escape: return QStringLiteral("escape");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("enter");
    // Qt reports Shift+Tab as Key_Backtab; both give "tab", and the shift flag keeps them apart.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QStringLiteral("tab");
    case Qt::Key_Backspace: return QStringLiteral("backspace");
    case Qt::Key_Delete: return QStringLiteral("delete");
    case Qt::Key_Left: return QStringLiteral("left");
    case Qt::Key_Right: return QStringLiteral("right");
    case Qt::Key_Up: return QStringLiteral("up");
    case Qt::Key_Down: return QStringLiteral("down");
    case Qt::Key_Home: return QStringLiteral("home");
    case Qt::Key_End: return QStringLiteral("end");
    case Qt::Key_PageUp: return QStringLiteral("pageup");
    case Qt::Key_PageDown: return QStringLiteral("pagedown");
    case Qt::Key_Space: return QStringLiteral("space");
    case Qt::Key_Shift: return QStringLiteral("shift");
    case Qt::Key_Control: return QStringLiteral("control");
    case Qt::Key_Alt: return QStringLiteral("alt");
    case Qt::Key_Meta: return QStringLiteral("meta");
    case Qt::Key_AltGr: return QStringLiteral("altgr");
    case Qt::Key_Super_L:
    case Qt::Key_Super_R: return QStringLiteral("super");
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R: return QStringLiteral("hyper");
    case Qt::Key_Mode_switch: return QStringLiteral("modeswitch");
    case Qt::Key_CapsLock: return QStringLiteral("capslock");
    case Qt::Key_NumLock: return QStringLiteral("numlock");
    case Qt::Key_ScrollLock: return QStringLiteral("scrolllock");
    default: break;
    }
    // The codes of the function keys are consecutive, so Key_F5 - Key_F1 + 1 gives 5 and the name
    // "f5".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return QStringLiteral("f%1").arg(key - Qt::Key_F1 + 1);
    return QStringLiteral("unknown");
}

// X keysyms of the modifier and lock keys that Qt has no key code for (the
// ISO level and group keys, such as ISO_Level5_Shift) or reports as
// another key: ISO_Lock to ISO_Level5_Lock, Shift_L to Hyper_R, Mode_switch,
// Num_Lock and Scroll_Lock.
bool is_modifier_keysym(quint32 keysym)
{
    return (keysym >= 0xfe01 && keysym <= 0xfe13) || (keysym >= 0xffe1 && keysym <= 0xffee) || keysym == 0xff7e
           || keysym == 0xff7f || keysym == 0xff14;
}

} // namespace

Keystroke keystroke_from_event(const QKeyEvent &event)
{
    Keystroke k;
    const Qt::KeyboardModifiers mods = event.modifiers();
    k.ctrl = mods & Qt::ControlModifier;
    k.meta = mods & Qt::MetaModifier;
    k.alt = mods & Qt::AltModifier;
    k.shift = mods & Qt::ShiftModifier;

    const int key = event.key();
    // All three conditions are needed: a key that produces text is not taken for a modifier, and
    // one the table knows, such as Shift, keeps its own name.
    if (event.text().isEmpty() && is_modifier_keysym(event.nativeVirtualKey()) && named_key(key) == u"unknown") {
        k.key = QStringLiteral("modifier");
    } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Qt's letter codes are the upper-case characters, with or without Shift: Key_C is 2 past
        // Key_A and gives 'c'.
        k.key = QChar(u'a' + (key - Qt::Key_A));
    } else if (key > Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        // Qt's codes for printable ASCII are the characters themselves.
        k.key = QChar(char16_t(key));
    } else if (key >= 0xA0 && key <= 0xFF) {
        // The upper half of Latin-1 has the same codes in Qt; 0xC4 (Ä) becomes 0xE4 (ä), and
        // symbols stay as they are.
        k.key = QChar(char16_t(key)).toLower();
    } else {
        k.key = named_key(key);
    }
    return k;
}

} // namespace lumen
