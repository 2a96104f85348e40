#pragma once

#include <QString>

class QWidget;

// The file chooser of the Add page. Tests use a fake that answers without a
// modal dialog.
class FileDialog {
public:
    virtual ~FileDialog() = default;
    // The full path of the first chosen file, or empty when the user cancelled.
    // `filters` are the name filters in order; `selectedFilter` is preselected.
    virtual QString chooseFile(QWidget *parent, const QString &title, const QStringList &filters,
                               const QString &selectedFilter) = 0;
};

class QtFileDialog final : public FileDialog {
public:
    QString chooseFile(QWidget *parent, const QString &title, const QStringList &filters,
                       const QString &selectedFilter) override;
};
