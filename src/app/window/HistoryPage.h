#pragma once

#include <QObject>

#include "LayoutTools.h"
#include "i18n/Texts.h"

class QLabel;
class QListWidget;
class AnimationFX;

// The History page: the banner, the version and the change log.
class HistoryPage : public QObject {
    Q_OBJECT
public:
    explicit HistoryPage(QWidget *sheet);

    void applyBlackBorders();
    // The page's texts are the product's own; only the list's name for a
    // screen reader follows the language.
    void retranslate(i18n::Language language);
    // The page came to the front: the banner runs.
    void startBanner();

private:
    void CreateControls(QWidget *page);
    void FillHistoryPage();

    FrameSet m_frames;

    AnimationFX *AnimationFX1 = nullptr;
    QLabel *Label7 = nullptr;
    QListWidget *ListBox2 = nullptr;
};
