/*
 * Builds the History page on the given sheet: an animated banner, a version label over it and a
 * read-only list of history lines. The constructor creates the controls, sets the version text and
 * gives the list its screen-reader name. The banner picture and the lines load only when the page
 * is first shown. The window later calls startBanner to run the animation and applyBlackBorders to
 * recolour the page's two frames.
 */
#include "HistoryPage.h"

#include <QLabel>
#include <QListWidget>

#include "i18n/AccessibleTexts.h"
#include "i18n/Texts.h"
#include "widgets/AnimationFX.h"
#include "widgets/FlatBorder.h"
#include "widgets/Fonts.h"
#include "widgets/Palette.h"
#include "widgets/Pictures.h"

HistoryPage::HistoryPage(QWidget *sheet) : QObject(sheet)
{
    CreateControls(sheet);
    Label7->setText(i18n::VersionTag());
    retranslate(i18n::Russian);
}

void HistoryPage::retranslate(i18n::Language language)
{
    ListBox2->setAccessibleName(i18n::AccessibleText(i18n::AccessibleId::HistoryList, language));
}

void HistoryPage::CreateControls(QWidget *page)
{
    AnimationFX1 = Place(new AnimationFX(page), "AnimationFX1", 13, 5, 471, 36);
    // The label runs from x 428 to 484, so it starts at least 56 pixels wide; its text is set only
    // after it has been sized.
    Label7 = MakeAutoSizeLabel(page, "Label7", SmallFont(), 428, 26, 484);
    Label7->setWordWrap(true);
    // Readable on the banner's black ground, which shows through it.
    SetTextColor(Label7, palette::VersionOnBanner);
    Label7->setAutoFillBackground(false);

    ListBox2 = Place(new QListWidget(page), "ListBox2", 17, 54, 462, 249);
    ListBox2->setFrameShape(QFrame::NoFrame);
    ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox2->setUniformItemSizes(true);
    QPalette colours = ListBox2->palette();
    // The list's ground takes the palette's Button colour instead of its Base colour, and its text
    // is black.
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    colours.setColor(QPalette::Text, palette::Black);
    ListBox2->setPalette(colours);
    // The banner and the lines are put in when the page is first opened:
    // measuring some eighty lines and decoding the picture are a good part
    // of a start's work on the controls.
    RunOnFirstShow(page, [this] { FillHistoryPage(); });

    m_frames.add(11, page, 12, 4, 471, 37);
    m_frames.add(7, page, 12, 43, 471, 270);
    GiveWindowFont(page, page->font());
    // Frame 7 is lowered first and frame 11 after it, so 11 ends beneath 7, both beneath the
    // banner and the list.
    m_frames.lowerAll();
}

void HistoryPage::FillHistoryPage()
{
    AnimationFX1->setPicture(PngPicture(QStringLiteral(":/pictures/banner.png")));
    const QFontMetrics metrics = ListBox2->fontMetrics();
    for (const QString &line : i18n::HistoryLines()) {
        auto *item = new QListWidgetItem(line, ListBox2);
        item->setSizeHint(QSize(metrics.horizontalAdvance(line) + 4, 13));
    }
}

void HistoryPage::applyBlackBorders()
{
    m_frames.turnBlack();
}

void HistoryPage::startBanner()
{
    AnimationFX1->start();
}
