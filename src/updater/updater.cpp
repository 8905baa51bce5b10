#include "updater/updater.h"

namespace lumen {

namespace {

UpdateChecker *&controller_slot()
{
    static UpdateChecker *slot = nullptr;
    return slot;
}

} // namespace

UpdaterConfig UpdaterConfig::build_defaults()
{
    UpdaterConfig config;
    config.feed_url = QUrl(QStringLiteral(LUMENPAD_UPDATE_FEED_URL), QUrl::StrictMode);
    config.current_version = QStringLiteral(LUMENPAD_VERSION);
    return config;
}

UpdateChecker *UPDATER_CONTROLLER()
{
    return controller_slot();
}

void init_updater()
{
    init_updater(UpdaterConfig::build_defaults());
}

void init_updater(UpdaterConfig config)
{
    UpdateChecker *&slot = controller_slot();
    if (slot)
        return;
    // Deliberately without a parent and never deleted: it lives as long as
    // the process, like the menu item that reaches it.
    slot = new UpdateChecker(std::move(config));
}

void check_for_updates(QWidget *parent_window)
{
    if (UpdateChecker *checker = controller_slot())
        checker->check(parent_window);
}

} // namespace lumen
