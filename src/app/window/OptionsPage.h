#pragma once

#include <QObject>

#include "LayoutTools.h"
#include "WindowSeams.h"
#include "i18n/Texts.h"
#include "settings/OptionString.h"

class BitmapButton;
class FlatBorder;
class GlyphCheckBox;
class HeldBoxes;
class LanguageRadioGroup;

// The Options page: how the planner starts, restores and stands, its
// language and frames, and whether it starts with the session; saved to
// tolvik.ini by its button.
class OptionsPage : public QObject {
    Q_OBJECT
public:
    // `optionsReadFailed`: tolvik.ini could not be read at start, so no save
    // may replace it.
    OptionsPage(QWidget *sheet, QString optionsPath, bool optionsReadFailed, const WindowSeams &seams,
                HeldBoxes &boxes);

    // The options line read at start, on the page's boxes.
    void showStartOptions(const settings::Options &options);
    void retranslate(i18n::Language language);
    void applyBlackBorders();
    // The "stay on top" switch of the Records page turns this box over too;
    // returns the new state.
    bool toggleStayOnTop();

    void LMDRadioGroup1Change();
    void LMDCheckBox1Change();
    void LMDCheckBox2Change();
    void LMDCheckBox3Change();
    void LMDCheckBox4Change();
    void LMDCheckBox5Change();
    void LMDCheckBox6Change();
    // Writes tolvik.ini from the page, then the start-with-session entry.
    void RzBmpButton2Click();

signals:
    void languageChosen(i18n::Language language);
    void stayOnTopChanged(bool onTop);

private:
    void CreateControls(QWidget *page);
    void ConnectHandlers();
    void applyTexts(const std::function<QString(i18n::TextId)> &text);
    // The options the page's controls stand for, as a save writes them.
    settings::Options OptionsOnPage() const;

    QString m_optionsPath;
    bool m_optionsReadFailed;
    WindowSeams m_seams;
    HeldBoxes &m_boxes;
    i18n::Language m_language = i18n::Russian;
    FrameSet m_frames;

    LanguageRadioGroup *LMDRadioGroup1 = nullptr;
    FlatBorder *RzPanel1 = nullptr;
    GlyphCheckBox *LMDCheckBox1 = nullptr;
    GlyphCheckBox *LMDCheckBox5 = nullptr;
    GlyphCheckBox *LMDCheckBox2 = nullptr;
    GlyphCheckBox *LMDCheckBox3 = nullptr;
    GlyphCheckBox *LMDCheckBox4 = nullptr;
    GlyphCheckBox *LMDCheckBox6 = nullptr;
    BitmapButton *RzBmpButton2 = nullptr;
};
