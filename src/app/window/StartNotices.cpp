/*
 * Chooses the language of boxes shown before the window exists, and reports a read-only data
 * folder. An empty folder uses the default options line; any chosen language but English gives
 * Russian.
 */
#include "StartNotices.h"

#include <QDir>

#include "MessageBox.h"
#include "TForm1.h"
#include "settings/OptionString.h"

i18n::Language StartLanguage(const QString &folder)
{
    const settings::Options options =
        folder.isEmpty() ? settings::DecodeOptions(settings::DefaultOptionString)
                         : settings::ReadOptions(QDir(folder).filePath(settings::OptionsFileName)).options;
    return options.language == i18n::English ? i18n::English : i18n::Russian;
}

void ShowReadOnlyFolderNotice(TForm1 &form, MessageBox &box, const QString &folder)
{
    box.error(&form, i18n::ErrorTitle(form.uiLanguage()), i18n::ReadOnlyFolderMessage(form.uiLanguage(), folder));
}
