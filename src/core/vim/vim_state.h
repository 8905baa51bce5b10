#pragma once
// Per-tab state of the vi-style modal mode.
#include <QString>
#include <optional>

namespace lumen {

enum class VimMode { Normal, Insert };
enum class Operator { Delete, Yank, Change };

struct VimState {
    QString count_buffer;
    QString register_;      // the one unnamed register ("register" is a keyword)
    bool enabled = false;
    VimMode mode = VimMode::Normal;
    bool pending_g = false;
    std::optional<Operator> pending_operator;
};

} // namespace lumen
