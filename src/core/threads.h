#pragma once
// The threads the program runs, and what each may touch. Every thread but
// the UI thread belongs to a BackgroundService (background_service.h); work
// reaches one only as a job through the Background interface (services.h),
// on the lane that names it.
//
// UI thread      Every QObject and widget, the workspace and its tabs, each
//                tab's TextStore (the one owner of its text), the editor's
//                QTextDocument. It hands jobs snapshots and copies, never
//                references to what it goes on changing.
//
// Lane::Workers  Jobs that run side by side (Workers threads): reading and
//                decoding a file, an export's or a copy's parse, an
//                outline build, word counts, letting go of large data. A
//                job touches what it captured (snapshots, copies, shared
//                immutable section contents) and nothing else; its result
//                goes back as a continuation, which runs on the UI thread.
//
// Lane::Render   One thread, jobs one at a time in order: the preview's
//                renders and the freeing of the documents they made. It alone
//                touches the preview renderer's sections (SectionedRender);
//                a render reads the snapshot or edits it was handed. One
//                thread kept for good, so its heap arena stays warm.
//
// Lane::Disk     One thread, jobs one at a time in order: the recovery
//                records written to and removed from disk. It touches the
//                recovery folder's queue under that folder's mutex, and the
//                files.
//
// Outside these: Qt's own threads (WebEngine's, for PDF export), which run
// only Qt's code.

namespace lumen {

enum class Lane {
    Workers,
    Render,
    Disk,
};

// Which waiting job of a lane goes first: a higher priority, then the
// older job.
enum class Priority {
    Idle,   // frees memory or tidies up; nobody waits for it
    Ahead,  // ready before it is asked for (an outline while the text rests)
    Soon,   // the user waits for it (a file opening, a render, counts shown)
};

} // namespace lumen
