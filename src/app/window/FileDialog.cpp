/*
 * Runs a modal Qt file dialog for existing files and returns the first selected path, or an empty
 * string when the dialog is not accepted.
 */
#include "FileDialog.h"

#include <QFileDialog>

QString QtFileDialog::chooseFile(QWidget *parent, const QString &title, const QStringList &filters,
                                 const QString &selectedFilter)
{
    QFileDialog dialog(parent, title);
    // ExistingFiles lets several files be picked; only the first is returned.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(selectedFilter);
    // A chosen link is taken as the link itself, not its target.
    dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}
