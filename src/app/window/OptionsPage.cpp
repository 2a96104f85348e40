/*
 * Builds the Options page and keeps its boxes, language group and save button in step with
 * tolvik.ini and the session-start entry. The constructor lays out the controls with the layout
 * texts, wires the user-driven signals and puts the session entry's current state on LMDCheckBox4.
 * showStartOptions then shows the options read at start. Every user change enables the save
 * button, and the stay-on-top box and the language group also emit signals for the window.
 * RzBmpButton2Click writes the file, then the entry, and disables the button only when both
 * succeed.
 */
#include "OptionsPage.h"

#include <utility>

#include <QAbstractButton>

#include "HeldBoxes.h"
#include "i18n/FileTexts.h"
#include "platform/StartWithSession.h"
#include "widgets/BitmapButton.h"
#include "widgets/FlatBorder.h"
#include "widgets/GlyphCheckBox.h"
#include "widgets/LanguageRadioGroup.h"
#include "widgets/Palette.h"

using i18n::TextId;

OptionsPage::OptionsPage(QWidget *sheet, QString optionsPath, bool optionsReadFailed, const WindowSeams &seams,
                         HeldBoxes &boxes)
    : QObject(sheet), m_optionsPath(std::move(optionsPath)), m_optionsReadFailed(optionsReadFailed), m_seams(seams),
      m_boxes(boxes)
{
    CreateControls(sheet);
    applyTexts(i18n::LayoutText);
    ConnectHandlers();
    // LMDCheckBox4 shows the live session entry, not anything read from tolvik.ini.
    LMDCheckBox4->setChecked(m_seams.startWithSession->isEnabled());
}

void OptionsPage::CreateControls(QWidget *page)
{
    using namespace palette;
    LMDRadioGroup1 = Place(new LanguageRadioGroup(page), "LMDRadioGroup1", 12, 9, 471, 43);
    LMDRadioGroup1->setCaptionColor(FrameBlue);
    LMDRadioGroup1->setShadowColor(FrameBlue);
    LMDRadioGroup1->setGlyphList(2);

    RzPanel1 = Place(new FlatBorder(page, true), "RzPanel1", 13, 60, 471, 245);
    RzPanel1->setFrameColor(FrameBlue);
    LMDCheckBox1 = MakeCheckBox(RzPanel1, "LMDCheckBox1", QString(), 20, 25, 429);
    // By layout, LMDCheckBox1 and LMDCheckBox3 start checked, and LMDCheckBox5 starts disabled
    // until the start options enable it.
    LMDCheckBox1->setChecked(true);
    LMDCheckBox5 = MakeCheckBox(RzPanel1, "LMDCheckBox5", QString(), 47, 49, 402);
    LMDCheckBox5->setEnabled(false);
    LMDCheckBox2 = MakeCheckBox(RzPanel1, "LMDCheckBox2", QString(), 20, 73, 429);
    LMDCheckBox3 = MakeCheckBox(RzPanel1, "LMDCheckBox3", QString(), 20, 97, 429);
    LMDCheckBox3->setChecked(true);
    LMDCheckBox4 = MakeCheckBox(RzPanel1, "LMDCheckBox4", QString(), 20, 121, 429);
    LMDCheckBox6 = MakeCheckBox(RzPanel1, "LMDCheckBox6", QString(), 20, 145, 429);
    // The frame is placed inside the panel, so its page position is 13 + 388, 60 + 223 = 401, 283.
    m_frames.add(16, RzPanel1, 388, 223, 83, 22);

    // The save button lies on the page, over the panel, inside RzBorder16.
    RzBmpButton2 = MakeButton(page, "RzBmpButton2", 81, QString(), 402, 284);
    RzBmpButton2->setEnabled(false);
    // The page's button at 402, 284 sits one pixel inside that frame. It is raised so it stands
    // above the panel it overlaps.
    RzBmpButton2->raise();
    GiveWindowFont(page, page->font());
    m_frames.lowerAll();
}

void OptionsPage::ConnectHandlers()
{
    connect(LMDRadioGroup1, &LanguageRadioGroup::userChanged, this, [this] { LMDRadioGroup1Change(); });
    // `clicked` comes from the user's mouse and keyboard only, never from setChecked().
    connect(LMDCheckBox1, &QAbstractButton::clicked, this, [this] { LMDCheckBox1Change(); });
    connect(LMDCheckBox2, &QAbstractButton::clicked, this, [this] { LMDCheckBox2Change(); });
    connect(LMDCheckBox3, &QAbstractButton::clicked, this, [this] { LMDCheckBox3Change(); });
    connect(LMDCheckBox4, &QAbstractButton::clicked, this, [this] { LMDCheckBox4Change(); });
    connect(LMDCheckBox5, &QAbstractButton::clicked, this, [this] { LMDCheckBox5Change(); });
    connect(LMDCheckBox6, &QAbstractButton::clicked, this, [this] { LMDCheckBox6Change(); });
    connect(RzBmpButton2, &QAbstractButton::clicked, this, [this] { RzBmpButton2Click(); });
}

void OptionsPage::showStartOptions(const settings::Options &options)
{
    using settings::StartMode;
    // Window clears LMDCheckBox1 and leaves LMDCheckBox5 disabled. Tray checks LMDCheckBox1 and
    // enables LMDCheckBox5 unchecked. TrayUnlessToday enables and checks LMDCheckBox5. Any other
    // mode keeps the layout state.
    if (options.startMode == StartMode::Window) {
        LMDCheckBox1->setChecked(false);
    } else if (options.startMode == StartMode::Tray) {
        LMDCheckBox1->setChecked(true);
        LMDCheckBox5->setEnabled(true);
    } else if (options.startMode == StartMode::TrayUnlessToday) {
        // LMDCheckBox1 keeps its layout state, checked.
        LMDCheckBox5->setEnabled(true);
        LMDCheckBox5->setChecked(true);
    }
    // Options missing from the line keep their boxes' layout states.
    if (options.restoreOnSingleClick)
        LMDCheckBox2->setChecked(*options.restoreOnSingleClick);
    if (options.stayOnTop)
        LMDCheckBox3->setChecked(*options.stayOnTop);
    if (options.blackBorders)
        LMDCheckBox6->setChecked(*options.blackBorders);
}

void OptionsPage::retranslate(i18n::Language language)
{
    m_language = language;
    applyTexts([language](TextId id) { return i18n::Text(id, language); });
    // Language values serve as the group's item indices, as LMDRadioGroup1Change compares
    // itemIndex with them.
    LMDRadioGroup1->setItemIndex(language);
}

void OptionsPage::applyTexts(const std::function<QString(TextId)> &text)
{
    LMDCheckBox1->setText(text(TextId::LMDCheckBox1));
    LMDCheckBox5->setText(text(TextId::LMDCheckBox5));
    LMDCheckBox2->setText(text(TextId::LMDCheckBox2));
    LMDCheckBox3->setText(text(TextId::LMDCheckBox3));
    LMDCheckBox4->setText(text(TextId::LMDCheckBox4));
    LMDCheckBox6->setText(text(TextId::LMDCheckBox6));
    SetCaption(RzBmpButton2, text(TextId::RzBmpButton2));
}

void OptionsPage::applyBlackBorders()
{
    m_frames.turnBlack();
    RzPanel1->setFrameColor(palette::Black);
    LMDRadioGroup1->setShadowColor(palette::Black);
    LMDRadioGroup1->setCaptionColor(palette::Black);
    for (GlyphCheckBox *box : {LMDCheckBox1, LMDCheckBox2, LMDCheckBox3, LMDCheckBox4, LMDCheckBox5, LMDCheckBox6})
        box->setGlyphList(0);
    LMDRadioGroup1->setGlyphList(3);
}

bool OptionsPage::toggleStayOnTop()
{
    RzBmpButton2->setEnabled(true);
    // No stayOnTopChanged is emitted here; the caller acts on the returned state.
    LMDCheckBox3->setChecked(!LMDCheckBox3->isChecked()); // setChecked runs no user handler
    return LMDCheckBox3->isChecked();
}

// The check boxes ---------------------------------------------------------------

void OptionsPage::LMDCheckBox1Change()
{
    // LMDCheckBox5 keeps its mark while disabled; the save ignores it then.
    LMDCheckBox5->setEnabled(LMDCheckBox1->isChecked());
    // Every check-box handler enables the save button, since any user click may change what would
    // be saved.
    RzBmpButton2->setEnabled(true);
}

void OptionsPage::LMDCheckBox2Change()
{
    RzBmpButton2->setEnabled(true);
}

void OptionsPage::LMDCheckBox3Change()
{
    RzBmpButton2->setEnabled(true);
    emit stayOnTopChanged(LMDCheckBox3->isChecked());
}

void OptionsPage::LMDCheckBox4Change()
{
    RzBmpButton2->setEnabled(true);
}

void OptionsPage::LMDCheckBox5Change()
{
    RzBmpButton2->setEnabled(true);
}

void OptionsPage::LMDCheckBox6Change()
{
    RzBmpButton2->setEnabled(true);
}

void OptionsPage::LMDRadioGroup1Change()
{
    // An index that is neither English nor Russian emits nothing but still enables the save.
    if (LMDRadioGroup1->itemIndex() == i18n::English)
        emit languageChosen(i18n::English);
    else if (LMDRadioGroup1->itemIndex() == i18n::Russian)
        emit languageChosen(i18n::Russian);
    RzBmpButton2->setEnabled(true);
}

// The save -------------------------------------------------------------------

settings::Options OptionsPage::OptionsOnPage() const
{
    settings::Options options;
    options.startMode = settings::StartModeOfPage(LMDCheckBox1->isChecked(), LMDCheckBox5->isChecked());
    options.restoreOnSingleClick = LMDCheckBox2->isChecked();
    options.stayOnTop = LMDCheckBox3->isChecked();
    // No language button selected is saved as Russian.
    options.language = LMDRadioGroup1->itemIndex() == i18n::English ? i18n::English : i18n::Russian;
    options.blackBorders = LMDCheckBox6->isChecked();
    return options;
}

void OptionsPage::RzBmpButton2Click()
{
    // A file that could not be read at start (a folder, a pipe, a huge file)
    // is the user's, not an options line: it is never replaced.
    if (m_optionsReadFailed) {
        // The button stays enabled and nothing is written to tolvik.ini or the session entry.
        m_boxes.show(i18n::NotChangedAfterFailedReadMessage(m_language, m_optionsPath));
        return;
    }
    // The options file is written whole first, so it always holds its five
    // characters whatever the session entry does after it.
    const codec::FileError error = settings::WriteOptions(m_optionsPath, OptionsOnPage());
    if (error.failed()) {
        m_boxes.show(i18n::WriteFailedMessage(m_language, m_optionsPath, error));
        return;
    }
    // The session entry is changed only after the file is written. If the entry fails, the file
    // keeps its new options and the button stays enabled.
    const codec::FileError entryError = m_seams.startWithSession->setEnabled(LMDCheckBox4->isChecked());
    if (entryError.failed()) {
        m_boxes.show(i18n::SessionEntryFailedMessage(m_language, entryError));
        return;
    }
    // Reached only when both writes succeeded, so a disabled button means nothing on the page is
    // unsaved.
    RzBmpButton2->setEnabled(false);
}
