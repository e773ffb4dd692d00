#include "nivara3Unit.h"

#include "Almanac.h"
#include "Application.h"
#include "Autostart.h"
#include "Cp1252.h"
#include "FirstStart.h"
#include "InstanceService.h"
#include "Locale.h"
#include "MeanCycle.h"
#include "Numbers.h"
#include "PhaseInstants.h"
#include "Preferences.h"
#include "ProgramPath.h"
#include "ReadAloud.h"
#include "SettingsLocation.h"
#include "StartupSky.h"
#include "TimeZoneChoice.h"
#include "Translation.h"
#include "ZoneTable.h"

#include <exception>
#include <optional>
#include <tuple>
#include <utility>

TForm1* Form1 = nullptr;
// The offset in hours that UpdateCalendar and the quarter texts are given; with the computer's
// zone selected it is renewed at each change of date.
double TimeZoneHours = 0;
// Used from 1 to 31; entry 0 stays null. With 31 slots for 28 photographs, some slots point at the
// same image.
std::array<TImage*, 32> PhaseSlots{};
// Zero until Button1Click has computed a phase; after that the slot at which the animation ends.
int TargetSlot = 0;
// The slot whose photograph is on view; Timer1Timer moves it one step at a time towards
// TargetSlot.
int ShownSlot = 1;
// Set to 1 by the first tick of Timer4; until then the list and box handlers do not call
// CalendarChange.
int CalendarReady = 0;
// Set by Button2Click and cleared by Open1Click; a window that is merely minimised leaves it 0.
int HiddenToTray = 0;
// 1 while a hide is still owed at start-up; the first tick of Timer4 carries it out and clears
// this.
int StartHidden = 0;
// Tells FormClose that the periodic restart, not the user, asked for the close.
bool RestartPending = false;
TStartWindow StartWindow = TStartWindow::Saved;
// True when the place comes from the pointer on the map, false when it comes from the lists.
bool MapHover = false;
int MapLatitude = 0;
int MapLongitude = 0;
// Whether the pictures stand half a turn from how they were loaded; ButtonsnurraClick flips it.
bool PicturesTurned = false;
bool TurnPending = false;

namespace {

// Stands in for "MS Sans Serif", which is not installed here: at the same pixel sizes its narrower
// widths keep every text inside the place the window gives it, the longest help line included.
const char* const kFontName = "PT Sans";
const char* const kDayError = QT_TRANSLATE_NOOP("MainWindow", "Day error, please choose day manually");
const char* const kRestartError =
    QT_TRANSLATE_NOOP("MainWindow", "The program could not restart itself and stays open");

// A text of the window's table, marked in the context "MainWindow", in the user's language.
std::string Tr(const char* text) {
    return Translate("MainWindow", text);
}
//: What a screen reader calls the map. %1: the point its cross-hair or marker shows, "59°N  18°E".
const char* const kMapName = QT_TRANSLATE_NOOP("MainWindow", "World map, %1");

constexpr int kSlotCount = 31;

void UseFont(TControl* control, TColor color, bool bold, int height = -11, TFontStyles extra = {}) {
    // Set as one change: every change of a label's font measures its text again, and each
    // in-between font would be looked up and loaded for nothing.
    TFont font;
    font.SetName(kFontName);
    font.SetHeight(height);
    font.SetColor(color);
    TFontStyles style = extra;
    if (bold)
        style << fsBold;
    font.SetStyle(style);
    control->Font()->Assign(&font);
}

// Nothing here deletes the result: it belongs to owner. The parent only decides where it lies, and
// the bounds count from the parent's corner.
template <class T>
T* Create(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
          int height) {
    T* control = new T(owner);
    control->SetName(name);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

// The file of picture k of a numbered series: the prefix, k in two digits and the suffix.
std::string NumberedPicture(const char* prefix, int k, const char* suffix = ".png") {
    std::string file = prefix;
    if (k < 10)
        file += '0';
    file += IntToStr(k);
    file += suffix;
    return file;
}

// A picture read when first shown: the moon photographs, of which the window shows one at a time.
TImage* Photo(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
              int height, const char* resource) {
    // A null resource leaves the picture empty, as the hit areas of the picture buttons need.
    TImage* image = Create<TImage>(owner, parent, name, left, top, width, height);
    if (resource)
        image->Picture()->LoadFromFile(std::string(":/pictures/") + resource);
    return image;
}

// A small picture, or one shown from the start: it is read on another thread while the window is built.
TImage* Picture(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                int height, const char* resource, bool transparent = false) {
    TImage* image = Photo(owner, parent, name, left, top, width, height, resource);
    image->Picture()->ReadAhead();
    image->SetTransparent(transparent);
    return image;
}

// A label in the window's font: bold white unless told otherwise; its size follows the text.
TLabel* Text(TComponent* owner, TWinControl* parent, const char* name, int left, int top,
             const std::string& caption, TColor color = clWhite, bool bold = true, int height = -11,
             TFontStyles extra = {}) {
    // Created with no size; the caption comes last, so the text is measured in its final font.
    TLabel* label = Create<TLabel>(owner, parent, name, left, top, 0, 0);
    label->SetTransparent(true);
    UseFont(label, color, bold, height, extra);
    label->SetCaption(caption);
    return label;
}

// A label of the window's texts in a box of the given width (the room the layout gives it): it shows
// the translation's longest variant that fits, with the full text as its hint when shortened.
TLabel* FittedText(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                   const std::vector<std::string>& variants, TColor color = clWhite) {
    TLabel* label = Text(owner, parent, name, left, top, "", color);
    label->SetAutoSize(false);
    label->SetWidth(width);
    label->SetCaptionVariants(variants);
    return label;
}

// A box of the window's texts; its caption fits as a fitted label's does.
TCheckBox* Box(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
               int height, const std::vector<std::string>& variants) {
    TCheckBox* box = Create<TCheckBox>(owner, parent, name, left, top, width, height);
    box->SetColor(clBlack);
    UseFont(box, clWhite, true);
    box->SetCaptionVariants(variants);
    box->SetTabStop(true);
    return box;
}

TListBox* List(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
               int height) {
    TListBox* list = Create<TListBox>(owner, parent, name, left, top, width, height);
    UseFont(list, clWindowText, false);
    list->SetColor(clWindow);
    list->SetTabStop(true);
    return list;
}

std::string SelectedText(const TListBox* list) {
    return list->Items()->Strings(list->ItemIndex());
}

// Selects the row with the text, or none when no row has it.
void SelectRowWithText(TListBox* list, const std::string& text) {
    const TStrings* rows = list->Items();
    // Searches upwards from the last row; without a match row runs down to -1, which clears the
    // selection.
    int row = rows->Count() - 1;
    while (row >= 0 && rows->Strings(row) != text)
        --row;
    list->SetItemIndex(row);
}

} // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form1");
    SetCaption(Tr(kProgramTitle));
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    SetClientWidth(800);
    SetClientHeight(480);
    UseFont(this, clWindowText, false);
    TIcon icon;
    icon.LoadFromFile(":/pictures/program_icon.ico");
    SetIcon(&icon);

    Image29 = Picture(this, this, "Image29", 0, 0, 800, 480, "background.png");
    Image29->SetStretch(true);
    CreateMoonPhotos();
    CreateQuarterDates();
    CreateLocationLists();
    CreateDateAndZoneControls();
    CreateMap();
    CreateReadoutsAndLinks();
    CreatePictureButtons();
    CreateTimesAndValues();
    CreateHiddenComponents();
    SetFocusOrder();
    // The picture buttons' commands on the desktop's keys; Escape hides as MINIMIZE does.
    SetShortcut(skHelpContents, [this](TObject* Sender) { ButtonHelpknappClick(Sender); });
    SetShortcut(skSave, [this](TObject* Sender) { ButtonSparaClick(Sender); });
    SetShortcut(skQuit, [this](TObject* Sender) { Button3Click(Sender); });
    SetShortcut(skCancel, [this](TObject* Sender) { Button2Click(Sender); });

    // The window is visible as soon as it has been created; the notification icon's start-up
    // setting only keeps the application's own window out of sight.
    OnCreate = [this](TObject* Sender) {
        FormCreate(Sender);
        // Told to start hidden (the relaunch of a hidden window, the session's autostart), the
        // window never flashes up: it stays in the notification area, or shows minimised.
        if (StartWindow == TStartWindow::Hidden) {
            if (TrayOrTaskBar())
                return;
            SetWindowState(wsMinimized);
        }
        Show();
    };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
    OnWindowStateChange = [this](TObject* Sender) { FormWindowStateChange(Sender); };
    ProgramServices().Instance().OnActivate = [this] { AnotherStartActivate(); };
}

TForm1::~TForm1() {
    ProgramServices().Instance().OnActivate = nullptr;
}

void TForm1::CreateMoonPhotos() {
    Panel1 = Create<TPanel>(this, this, "Panel1", 0, -8, 310, 310);
    Panel1->SetColor(clBlack);
    Panel1->SetBevelOuter(bvNone);
    // Drawing order of the photographs as designed; they lie on top of each other.
    struct Place {
        int k, left, top;
    };
    const Place places[] = {
        {23, 5, 5},   {22, 10, 10}, {21, 10, 10}, {20, 10, 10}, {19, 10, 10}, {18, 10, 10}, {17, 10, 10},
        {16, 10, 10}, {14, 10, 10}, {13, 10, 10}, {12, 10, 10}, {11, 10, 10}, {10, 10, 10}, {9, 10, 10},
        {8, 10, 10},  {7, 10, 10},  {6, 10, 10},  {5, 10, 10},  {4, 10, 10},  {3, 10, 10},  {2, 10, 10},
        {1, 10, 10},  {28, 5, 2},   {27, 10, 10}, {26, 10, 10}, {25, 10, 10}, {24, 10, 10}, {15, 10, 10}};
    for (const Place& p : places) {
        const std::string name = "Image" + IntToStr(p.k);
        Images[p.k] =
            Photo(this, Panel1, name.c_str(), p.left, p.top, 300, 300, NumberedPicture("moon", p.k).c_str());
    }
    Label9 = Text(this, Panel1, "Label9", 2, 294, Translate("MainWindow", "+/- 1 day"), clWhite, false);
    CreateHelpPanel();
}

void TForm1::CreateHelpPanel() {
    PanelHelp = Create<TPanel>(this, Panel1, "PanelHelp", 0, 8, 307, 305);
    PanelHelp->SetColor(clBlack);
    PanelHelp->SetBevelOuter(bvNone);
    UseFont(PanelHelp, clWhite, false);
    PanelHelp->SetVisible(false);
    struct Line {
        const char* name;
        int left, top;
        const char* text;
        bool underlined;
    };
    // Single-spaced, so that the keys fit under the help as well.
    const Line lines[] = {
        {"Label25", 8, 22, QT_TRANSLATE_NOOP("Help", "How to get correct Moon and Sun data about your location:"), true},
        {"Label26", 8, 36, QT_TRANSLATE_NOOP("Help", "1. Choose Time Zone (hint from the numbers under the map)"), false},
        {"Label33", 10, 50, QT_TRANSLATE_NOOP("Help", "Examples: New York:-4, Great Britain:0 Moscow:+3, Japan:+9"), false},
        {"Label27", 8, 64, QT_TRANSLATE_NOOP("Help", "2. Mark +0.5 h (+30 min) if you are in for example:"), false},
        {"Label28", 21, 78, QT_TRANSLATE_NOOP("Help", "Middle Australia, India, Burma, Afghanistan or Venezuela"), false},
        {"Label29", 8, 92, QT_TRANSLATE_NOOP("Help", "3. Mark Summer Time (added 1 h) if daylight saving time"), false},
        {"Label24", 8, 106, QT_TRANSLATE_NOOP("Help", "4. Click on map where you are located"), false},
        {"Label30", 8, 120, QT_TRANSLATE_NOOP("Help", "5. Look in map book or search the Internet and refine"), false},
        {"Label31", 20, 134, QT_TRANSLATE_NOOP("Help", "latitude and longitude to the left of the  map"), false},
        {"Label32", 8, 148, QT_TRANSLATE_NOOP("Help", "6. Click on \"Save settings\""), false},
        {"Label12", 8, 168, QT_TRANSLATE_NOOP("Help", "Button \"Change start of week\":"), true},
        {"Label20", 8, 182, QT_TRANSLATE_NOOP("Help", " A week starts with Sunday or Monday in different countries"), false},
        {"Label34", 8, 202, QT_TRANSLATE_NOOP("Help", "Mark \"Show Good Fish Days\":"), true},
        {"Label35", 8, 216, QT_TRANSLATE_NOOP("Help", "Shows a Fish Calendar (good fish days are marked green)"), false},
        {"LabelKeys", 8, 236, QT_TRANSLATE_NOOP("Help", "Keys:"), true},
        {"LabelKeysTab", 8, 250, QT_TRANSLATE_NOOP("Help", "Tab: next control, Shift+Tab: previous; Space, Enter: press"), false},
        {"LabelKeysCommands", 8, 264, QT_TRANSLATE_NOOP("Help", "F1: help   Ctrl+S: save settings   Ctrl+Q: exit   Esc: minimize"), false},
        {"LabelKeysMap", 8, 278, QT_TRANSLATE_NOOP("Help", "Map: arrows move the cross-hair (Shift: by 10), Enter sets place"), false},
    };
    Text(this, PanelHelp, "Label23", 8, 4, Translate("Help", "Help"), clWhite, true, -13);
    for (const Line& line : lines)
        Text(this, PanelHelp, line.name, line.left, line.top, Translate("Help", line.text), clWhite, false, -11,
             line.underlined ? TFontStyles{fsUnderline} : TFontStyles{});
}

void TForm1::CreateQuarterDates() {
    newimg = Picture(this, this, "newimg", 7, 312, 30, 30, "quarter_new.png");
    firstimg = Picture(this, this, "firstimg", 7, 352, 30, 30, "quarter_first.png");
    fullimg = Picture(this, this, "fullimg", 7, 392, 30, 30, "quarter_full.png");
    lastimg = Picture(this, this, "lastimg", 7, 432, 30, 30, "quarter_last.png");
    // Each caption's room ends before its value.
    Label5 = FittedText(this, this, "Label5", 40, 320, 72, TranslateVariants("MainWindow", "New Moon:"));
    Label6 = FittedText(this, this, "Label6", 40, 360, 72, TranslateVariants("MainWindow", "First Quarter:"));
    Label7 = FittedText(this, this, "Label7", 40, 400, 72, TranslateVariants("MainWindow", "Full Moon:"));
    Label8 = FittedText(this, this, "Label8", 40, 440, 72, TranslateVariants("MainWindow", "Last Quarter:"));
    newmoon = Text(this, this, "newmoon", 114, 320, "newmoon");
    firstq = Text(this, this, "firstq", 114, 360, "firstq");
    fullmoon = Text(this, this, "fullmoon", 114, 400, "fullmoon");
    lastq = Text(this, this, "lastq", 114, 440, "lastq");
    newimg->SetAccessibleName(Translate("PhaseNames", "new moon"));
    firstimg->SetAccessibleName(Translate("PhaseNames", "first quarter"));
    fullimg->SetAccessibleName(Translate("PhaseNames", "full moon"));
    lastimg->SetAccessibleName(Translate("PhaseNames", "last quarter"));
    newmoon->SetAccessibleLabel(Label5);
    firstq->SetAccessibleLabel(Label6);
    fullmoon->SetAccessibleLabel(Label7);
    lastq->SetAccessibleLabel(Label8);
}

void TForm1::CreateLocationLists() {
    Imagelat = Picture(this, this, "Imagelat", 166, 311, 9, 45, "word_latitude.png", true);
    Imagelong = Picture(this, this, "Imagelong", 166, 359, 11, 56, "word_longitude.png", true);
    ListLat1 = List(this, this, "ListLat1", 179, 310, 73, 52);
    ListLat2 = List(this, this, "ListLat2", 253, 310, 56, 52);
    Listlatdeg = List(this, this, "Listlatdeg", 253, 310, 56, 52);
    ListLong1 = List(this, this, "ListLong1", 179, 362, 73, 52);
    ListLong2 = List(this, this, "ListLong2", 253, 362, 56, 52);
    Listlongdeg = List(this, this, "Listlongdeg", 253, 362, 56, 52);
    for (int row = 0; row < kLatitudeRows; ++row)
        ListLat1->Items()->Add(LatitudeRowText(row));
    for (int row = 0; row < kLongitudeRows; ++row)
        ListLong1->Items()->Add(LongitudeRowText(row));
    for (int row = 0; row < kHundredthsRows; ++row) {
        ListLat2->Items()->Add(TwoDigitRowText(row));
        ListLong2->Items()->Add(TwoDigitRowText(row));
    }
    for (int row = 0; row < kMinutesRows; ++row) {
        Listlatdeg->Items()->Add(TwoDigitRowText(row));
        Listlongdeg->Items()->Add(TwoDigitRowText(row));
    }
    Listlatdeg->SetVisible(false);
    Listlongdeg->SetVisible(false);
    // What screen readers call the pictures of the two words and the lists they stand before.
    Imagelat->SetAccessibleName(Translate("MainWindow", "Latitude"));
    Imagelong->SetAccessibleName(Translate("MainWindow", "Longitude"));
    ListLat1->SetAccessibleName(Translate("MainWindow", "Latitude, degrees"));
    ListLat2->SetAccessibleName(Translate("MainWindow", "Latitude, hundredths of a degree"));
    Listlatdeg->SetAccessibleName(Translate("MainWindow", "Latitude, minutes"));
    ListLong1->SetAccessibleName(Translate("MainWindow", "Longitude, degrees"));
    ListLong2->SetAccessibleName(Translate("MainWindow", "Longitude, hundredths of a degree"));
    Listlongdeg->SetAccessibleName(Translate("MainWindow", "Longitude, minutes"));
    ListLat1->OnClick = [this](TObject* Sender) { ListLat1Click(Sender); };
    ListLong1->OnClick = [this](TObject* Sender) { ListLong1Click(Sender); };
    ListLat2->OnClick = [this](TObject* Sender) { ListLat2Click(Sender); };
    ListLong2->OnClick = [this](TObject* Sender) { ListLong2Click(Sender); };
    Listlatdeg->OnClick = [this](TObject* Sender) { ListlatdegClick(Sender); };
    Listlongdeg->OnClick = [this](TObject* Sender) { ListlongdegClick(Sender); };

    RadioGroup1 = Create<TRadioGroup>(this, this, "RadioGroup1", 176, 415, 133, 59);
    // Its font first: a caption set before it is measured in the default font, loaded for that alone.
    UseFont(RadioGroup1, clBlack, false);
    RadioGroup1->SetCaption(Translate("MainWindow", "Show Lat. / Long."));
    RadioGroup1->SetColor(clWhite);
    RadioGroup1->Items()->Add(Translate("MainWindow", "Decimal Degrees"));
    RadioGroup1->Items()->Add(Translate("MainWindow", "Degrees, Minutes"));
    RadioGroup1->SetItemIndex(0);
    RadioGroup1->SetTabStop(true);
    RadioGroup1->OnClick = [this](TObject* Sender) { RadioGroup1Click(Sender); };
}

void TForm1::CreateDateAndZoneControls() {
    Label17 = FittedText(this, this, "Label17", 313, 7, 73, TranslateVariants("MainWindow", "Time Zone:"));
    Check05 = Box(this, this, "Check05", 388, 8, 110, 14, TranslateVariants("MainWindow", "+0.5h (+30 min)"));
    Checksommar = Box(this, this, "Checksommar", 516, 8, 100, 14, TranslateVariants("MainWindow", "Summer Time"));
    ListBox3 = List(this, this, "ListBox3", 310, 24, 360, 61);
    ListBox3->SetAccessibleName(Translate("MainWindow", "Time zone"));
    for (int row = 0; row < kZoneRows; ++row)
        ListBox3->Items()->Add(ZoneRowText(row));
    ListBox3->Items()->Add(ComputerZoneRowText(ComputerZoneName()));
    Label1 = FittedText(this, this, "Label1", 311, 87, 50, TranslateVariants("MainWindow", "Year:"));
    Label2 = FittedText(this, this, "Label2", 363, 87, 44, TranslateVariants("MainWindow", "Month:"));
    Label4 = FittedText(this, this, "Label4", 409, 87, 105, TranslateVariants("MainWindow", "Day:"));
    CheckStart =
        Box(this, this, "CheckStart", 516, 88, 156, 14, TranslateVariants("MainWindow", "Start Program Minimized"));
    ListBox1 = List(this, this, "ListBox1", 311, 104, 50, 129);
    for (int year = 1600; year <= 2999; ++year)
        ListBox1->Items()->Add(IntToStr(year));
    ListBox1->SetAccessibleName(Translate("MainWindow", "Year"));
    ListBox2 = List(this, this, "ListBox2", 363, 104, 41, 129);
    ListBox2->SetAccessibleName(Translate("MainWindow", "Month"));
    for (int month = 1; month <= 12; ++month)
        ListBox2->Items()->Add(IntToStr(month));

    VelCalendar = Create<TVelCalendar>(this, this, "VelCalendar", 406, 104, 265, 129);
    UseFont(VelCalendar, clWindowText, false);
    VelCalendar->SetBackgroundColors(
        TCalendarColors(clBtnFace, clWindow, clLime, clHighlight, clWindow, clWindow, clWindow));
    // Black on the lime of a good fishing day: grey there would read at less than 3:1.
    VelCalendar->SetTextColors(
        TCalendarColors(clBtnText, clRed, clBlack, clHighlightText, clWindowText, clBlue, clMaroon));
    VelCalendar->SetGermanState(gsNone);
    VelCalendar->SetCalendarOptions(
        {coAutoDeleteMarks, coCalcAstroData, coGridLines, coFrameSelection, coShowMarks, coUseCurrentDate});
    VelCalendar->SetDrawStyle(cdsColorGrid);
    VelCalendar->SetLatitude(kPlaceBeforePreferences);
    VelCalendar->SetLongitude(kPlaceBeforePreferences);
    VelCalendar->SetSaturdayAsSunday(false);
    VelCalendar->SetStartOfWeek(dowSunday);
    VelCalendar->SetHint("1");
    VelCalendar->SetTabStop(true);
    VelCalendar->SetAccessibleName(Translate("MainWindow", "Calendar"));
    //: What a screen reader says of a day the calendar marks green.
    VelCalendar->SetMarkName(Translate("MainWindow", "good fishing day"));

    Checkfiske =
        Box(this, this, "Checkfiske", 518, 214, 153, 19, TranslateVariants("MainWindow", "Show Good Fish Days"));
    // The first method's times and quarter days, for comparison; unticked shows the precise ones.
    Checkmetod = Box(this, this, "Checkmetod", 692, 151, 100, 14, TranslateVariants("MainWindow", "Classic Times"));
    const std::string method =
        Translate("MainWindow", "Rise, set and transit of the UT day by one correction step, quarter days of the mean cycle");
    // A shortened caption's full text leads its hint.
    Checkmetod->SetHint(Checkmetod->Caption() == Checkmetod->FullCaption()
                            ? method
                            : FormatText(Translate("MainWindow", "%1: %2"), {Checkmetod->FullCaption(), method}));
    Checkmetod->SetShowHint(true);

    Check05->OnClick = [this](TObject* Sender) { Check05Click(Sender); };
    Checksommar->OnClick = [this](TObject* Sender) { ChecksommarClick(Sender); };
    CheckStart->OnClick = [this](TObject* Sender) { CheckStartClick(Sender); };
    Checkfiske->OnClick = [this](TObject* Sender) { CheckfiskeClick(Sender); };
    Checkmetod->OnClick = [this](TObject* Sender) { CheckmetodClick(Sender); };
    ListBox3->OnClick = [this](TObject* Sender) { ListBox3Click(Sender); };
    ListBox1->OnClick = [this](TObject* Sender) { ListBox1Click(Sender); };
    ListBox2->OnClick = [this](TObject* Sender) { ListBox2Click(Sender); };
    VelCalendar->OnChange = [this](TObject* Sender) { CalendarChange(Sender); };
    VelCalendar->OnMonthChange = [this](TObject* Sender) { CalendarMonthChange(Sender); };
    VelCalendar->OnClick = [this](TObject* Sender) { Button1Click(Sender); };
}

void TForm1::CreateMap() {
    Panelmap = Create<TPanel>(this, this, "Panelmap", 311, 235, 360, 180);
    Panelmap->SetBevelOuter(bvNone);
    map = Picture(this, Panelmap, "map", 0, 0, 360, 180, "map.png", true);
    map->SetCursor(crCross);
    latlongmap = Text(this, Panelmap, "latlongmap", 0, 160, "----", clWhite, true, -16);
    latlongmap->SetTransparent(false);
    latlongmap->SetColor(clBlack);
    latlongmap->SetVisible(false);
    prick = Picture(this, Panelmap, "prick", 180, 32, 4, 4, "marker_dot.png", true);
    vansterhoger1 = Picture(this, Panelmap, "vansterhoger1", 0, 32, 360, 1, "crosshair_horizontal.png");
    vansterhoger2 = Picture(this, Panelmap, "vansterhoger2", 0, 34, 360, 1, "crosshair_horizontal.png");
    uppner1 = Picture(this, Panelmap, "uppner1", 0, 0, 1, 180, "crosshair_vertical.png");
    uppner2 = Picture(this, Panelmap, "uppner2", 8, 0, 1, 180, "crosshair_vertical.png");
    for (TImage* line : {vansterhoger1, vansterhoger2, uppner1, uppner2})
        line->SetVisible(false);
    prickvanst = Picture(this, Panelmap, "prickvanst", 188, 40, 5, 2, "dash_horizontal.png");
    prickhoger = Picture(this, Panelmap, "prickhoger", 196, 48, 5, 2, "dash_horizontal.png");
    prickupp = Picture(this, Panelmap, "prickupp", 204, 56, 2, 5, "dash_vertical.png");
    prickner = Picture(this, Panelmap, "prickner", 212, 64, 2, 5, "dash_vertical.png");
    // The pointer passes through the marks to the map: a move onto a line still moves the cross-hair,
    // and a click on the dot picks the place under it.
    for (TImage* mark :
         {prick, vansterhoger1, vansterhoger2, uppner1, uppner2, prickvanst, prickhoger, prickupp, prickner})
        mark->SetMouseThrough(true);
    map->SetTabStop(true);
    map->SetAccessibleDescription(
        Translate("MainWindow", "Arrow keys move the cross-hair a degree, with Shift ten degrees; Enter chooses its place"));
    map->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { mapKeyDown(Sender, Key, Shift); };
    map->OnClick = [this](TObject* Sender) { mapClick(Sender); };
    map->OnMouseMove = [this](TObject* Sender, TShiftState Shift, int X, int Y) {
        mapMouseMove(Sender, Shift, X, Y);
    };
    map->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        mapMouseUp(Sender, Button, Shift, X, Y);
    };
}

void TForm1::CreateReadoutsAndLinks() {
    latlongdec = Text(this, this, "latlongdec", 314, 415, "-----", clWhite, true, -13);
    latlongdeg = Text(this, this, "latlongdeg", 645, 415, "-----", clSilver, true, -13);
    latlongdeg->SetAlignment(taRightJustify);
    latlongdeg->SetLeft(671 - latlongdeg->Width());
    // The two names share their line, each in its half; the second keeps its right edge at x 671.
    Labeldec = FittedText(this, this, "Labeldec", 314, 432, 176, TranslateVariants("MainWindow", "Decimal Degrees"));
    Labeldeg =
        FittedText(this, this, "Labeldeg", 492, 432, 179, TranslateVariants("MainWindow", "Degrees, Minutes"), clSilver);
    Labeldeg->SetAlignment(taRightJustify);
    latlongdec->SetAccessibleLabel(Labeldec);
    latlongdeg->SetAccessibleLabel(Labeldeg);
    // The product line ends before the credit line of the right column.
    Label10 = FittedText(this, this, "Label10", 314, 448, 362,
                         TranslateVariants("MainWindow", "Nivara 3.3 - a moon almanac for the Southern Hemisphere"));

    // The contact line; the two links lie exactly over their parts of it.
    const std::string homeLead = Translate("MainWindow", "Home page: ");
    const std::string home = "www.example.org";
    const std::string mailLead = Translate("MainWindow", "   E-mail: ");
    const std::string mail = "nivara@example.org";
    Label3 = Text(this, this, "Label3", 314, 461, homeLead + home + mailLead + mail, clWhite, false);
    Label3->SetCaption(homeLead);
    const int homeLeft = Label3->Left() + Label3->Width();
    Label3->SetCaption(homeLead + home + mailLead);
    const int mailLeft = Label3->Left() + Label3->Width();
    Label3->SetCaption(homeLead + home + mailLead + mail);
    auto link = [this](const char* name, int left, int top, const std::string& caption,
                       const std::string& url) {
        TUrlLabel* label = Create<TUrlLabel>(this, this, name, left, top, 0, 0);
        label->SetTransparent(true);
        UseFont(label, clYellow, false, -11, {fsUnderline});
        label->SetCaption(caption);
        label->SetURL(url);
        return label;
    };
    UrlLabel1 = link("UrlLabel1", homeLeft, 461, home, "https://www.example.org/");
    UrlLabel3 = link("UrlLabel3", mailLeft, 461, mail, "mailto:" + mail);

    // The image credit, its host a link too.
    //: The source of the Moon's photographs, before the name of the web site they come from.
    const std::string creditLead = Translate("MainWindow", "Credit: ");
    const std::string host = "img.example.org";
    Label15 = Text(this, this, "Label15", 678, 454, creditLead, clWhite, false);
    const int hostLeft = Label15->Left() + Label15->Width();
    Label15->SetCaption(creditLead + host);
    UrlLabel2 = link("UrlLabel2", hostLeft, 454, host, "https://" + host + "/");
}

void TForm1::CreatePictureButtons() {
    hideimg = Picture(this, this, "hideimg", 690, 45, 99, 16, "button_minimize.png");
    exitimg = Picture(this, this, "exitimg", 690, 16, 99, 16, "button_exit.png");
    saveimg = Picture(this, this, "saveimg", 690, 74, 99, 16, "button_save.png");
    changeimg = Picture(this, this, "changeimg", 690, 101, 98, 18, "button_week.png");
    hideimg2 = Picture(this, this, "hideimg2", 690, 45, 99, 16, "button_minimize_lit.png");
    hideknapp = Picture(this, this, "hideknapp", 688, 44, 105, 19, nullptr);
    exitimg2 = Picture(this, this, "exitimg2", 690, 16, 99, 16, "button_exit_lit.png");
    exitknapp = Picture(this, this, "exitknapp", 688, 15, 105, 19, nullptr);
    saveimg2 = Picture(this, this, "saveimg2", 690, 74, 99, 16, "button_save_lit.png");
    saveknapp = Picture(this, this, "saveknapp", 688, 72, 105, 20, nullptr);
    changeimg2 = Picture(this, this, "changeimg2", 690, 101, 98, 18, "button_week_lit.png");
    changeknapp = Picture(this, this, "changeknapp", 688, 100, 105, 20, nullptr);
    Helpimg = Picture(this, this, "Helpimg", 690, 130, 99, 16, "button_help.png");
    helpimg2 = Picture(this, this, "helpimg2", 690, 130, 99, 16, "button_help_lit.png");
    helpknapp = Picture(this, this, "helpknapp", 688, 129, 105, 20, nullptr);
    for (TImage* twin : {hideimg2, exitimg2, saveimg2, changeimg2, helpimg2})
        twin->SetVisible(false);
    // The hit areas are what a screen reader offers as the window's buttons.
    exitknapp->SetAccessibleName(Translate("MainWindow", "Exit"));
    hideknapp->SetAccessibleName(Translate("MainWindow", "Minimize"));
    saveknapp->SetAccessibleName(Translate("MainWindow", "Save settings"));
    changeknapp->SetAccessibleName(Translate("MainWindow", "Change start of week"));
    helpknapp->SetAccessibleName(Translate("MainWindow", "Help"));
    for (TImage* hit : {exitknapp, hideknapp, saveknapp, changeknapp, helpknapp})
        hit->SetTabStop(true);

    BindPictureButton(exitknapp, &TForm1::exitknappClick, &TForm1::exitknappMouseDown,
                      &TForm1::exitknappMouseMove, &TForm1::exitknappMouseUp);
    BindPictureButton(hideknapp, &TForm1::hideknappClick, &TForm1::hideknappMouseDown,
                      &TForm1::hideknappMouseMove, &TForm1::hideknappMouseUp);
    BindPictureButton(saveknapp, &TForm1::saveknappClick, &TForm1::saveknappMouseDown,
                      &TForm1::saveknappMouseMove, &TForm1::saveknappMouseUp);
    BindPictureButton(changeknapp, &TForm1::changeknappClick, &TForm1::changeknappMouseDown,
                      &TForm1::changeknappMouseMove, &TForm1::changeknappMouseUp);
    BindPictureButton(helpknapp, &TForm1::helpknappClick, &TForm1::helpknappMouseDown,
                      &TForm1::helpknappMouseMove, &TForm1::helpknappMouseUp);
}

void TForm1::BindPictureButton(TImage* hit, NotifyHandler click, MouseHandler down, MoveHandler move,
                               MouseHandler up) {
    // The handler pointers are captured by value, since the parameters are gone when an event
    // arrives.
    hit->OnClick = [this, click](TObject* Sender) { (this->*click)(Sender); };
    hit->OnMouseDown = [this, down](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        (this->*down)(Sender, Button, Shift, X, Y);
    };
    // Null for the two value markers, which have no lit twin to show.
    if (move)
        hit->OnMouseMove = [this, move](TObject* Sender, TShiftState Shift, int X, int Y) {
            (this->*move)(Sender, Shift, X, Y);
        };
    hit->OnMouseUp = [this, up](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        (this->*up)(Sender, Button, Shift, X, Y);
    };
}

void TForm1::CreateTimesAndValues() {
    // The right column's captions, from x 698 to the window's edge.
    constexpr int kReadoutRoom = 100;
    Label11 = FittedText(this, this, "Label11", 698, 169, kReadoutRoom, TranslateVariants("MainWindow", "Moon Rise:"));
    uppgang = Text(this, this, "uppgang", 698, 182, "1-");
    Label14 = FittedText(this, this, "Label14", 698, 201, kReadoutRoom, TranslateVariants("MainWindow", "Moon Transit:"));
    hogstupp = Text(this, this, "hogstupp", 698, 214, "1-");
    Label13 = FittedText(this, this, "Label13", 698, 233, kReadoutRoom, TranslateVariants("MainWindow", "Moon Set:"));
    nedgang = Text(this, this, "nedgang", 698, 246, "1-");
    Label19 = FittedText(this, this, "Label19", 698, 265, kReadoutRoom, TranslateVariants("MainWindow", "Moon Phase:"));
    ManFasVarde = Text(this, this, "ManFasVarde", 711, 278, "1-");
    Imagestrack2 = Picture(this, this, "Imagestrack2", 699, 281, 10, 7, "approx.png", true);
    Label22 = FittedText(this, this, "Label22", 698, 297, kReadoutRoom, TranslateVariants("MainWindow", "Moon Distance:"));
    mandistans = Text(this, this, "mandistans", 711, 310, "1-");
    Imagedstrack = Picture(this, this, "Imagedstrack", 699, 313, 10, 7, "approx.png", true);
    Label16 = FittedText(this, this, "Label16", 698, 343, kReadoutRoom, TranslateVariants("MainWindow", "Sun Rise:"), clBlack);
    soluppgang = Text(this, this, "soluppgang", 698, 356, "1-", clBlack);
    Label21 = FittedText(this, this, "Label21", 698, 374, kReadoutRoom, TranslateVariants("MainWindow", "Sun Transit:"), clBlack);
    solhogstupp = Text(this, this, "solhogstupp", 698, 387, "1-", clBlack);
    Label18 = FittedText(this, this, "Label18", 698, 406, kReadoutRoom, TranslateVariants("MainWindow", "Sun Set:"), clBlack);
    solnedgang = Text(this, this, "solnedgang", 698, 419, "1-", clBlack);
    const std::pair<TLabel*, TLabel*> named[] = {
        {uppgang, Label11},    {hogstupp, Label14},   {nedgang, Label13},    {ManFasVarde, Label19},
        {mandistans, Label22}, {soluppgang, Label16}, {solhogstupp, Label21}, {solnedgang, Label18}};
    for (const auto& [value, caption] : named)
        value->SetAccessibleLabel(caption);
    // The two small markers beside the values change the start of the week too.
    for (TImage* marker : {Imagestrack2, Imagedstrack})
        BindPictureButton(marker, &TForm1::changeknappClick, &TForm1::changeknappMouseDown, nullptr,
                          &TForm1::changeknappMouseUp);
}

void TForm1::CreateHiddenComponents() {
    Memospara = Create<TMemo>(this, this, "Memospara", 0, 0, 10, 10);
    Memospara->SetVisible(false);
    for (const std::string& line : DefaultPreferenceLines())
        Memospara->Lines()->Add(line);

    auto timer = [this](const char* name, int interval, bool enabled, void (TForm1::*handler)(TObject*)) {
        TTimer* t = new TTimer(this);
        t->SetName(name);
        t->SetInterval(interval);
        t->SetEnabled(enabled);
        t->OnTimer = [this, handler](TObject* Sender) { (this->*handler)(Sender); };
        return t;
    };
    Timer1 = timer("Timer1", 100, false, &TForm1::Timer1Timer);
    Timer3 = timer("Timer3", 10000, true, &TForm1::Timer3Timer);
    Timer4 = timer("Timer4", 1000, false, &TForm1::Timer4Timer);
    Timer5 = timer("Timer5", 300, true, &TForm1::Timer5Timer);
    Timerprickrorlig = timer("Timerprickrorlig", 100, true, &TForm1::TimerprickrorligTimer);
    Timerstartaom = timer("Timerstartaom", 14400000, true, &TForm1::TimerstartaomTimer);
    TimerNewDay = timer("TimerNewDay", 60000, true, &TForm1::TimerNewDayTimer);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    auto item = [this](const char* name, const std::string& caption) {
        TMenuItem* menuItem = new TMenuItem(this);
        menuItem->SetName(name);
        menuItem->SetCaption(caption);
        PopupMenu1->Items()->Add(menuItem);
        return menuItem;
    };
    Open1 = item("Open1", Translate("MainWindow", "Open"));
    N1 = item("N1", "-");
    Close1 = item("Close1", Translate("MainWindow", "Exit"));
    Open1->OnClick = [this](TObject* Sender) { Open1Click(Sender); };
    Close1->OnClick = [this](TObject* Sender) { Close1Click(Sender); };

    Traymoon = new TTrayIcon(this);
    Traymoon->SetName("Traymoon");
    Traymoon->SetHint("Nivara SH");
    Traymoon->SetShowHint(true);
    TIcon programIcon;
    programIcon.LoadFromFile(":/pictures/program_icon.ico");
    Traymoon->SetIcon(&programIcon);
    Traymoon->SetPopupMenu(PopupMenu1);
    Traymoon->SetLeftPopup(true);
    Traymoon->OnActivate = [this](TObject* Sender) { TraymoonActivate(Sender); };
    Traymoon->SetStartMinimized(true);
    Traymoon->SetIconVisible(true);
    for (int k = 1; k <= 28; ++k) {
        TTrayIcon* tray = new TTrayIcon(this);
        tray->SetName("TrayIcon" + IntToStr(k));
        tray->SetShowHint(false);
        tray->SetIconVisible(false);
        TIcon phaseIcon;
        phaseIcon.LoadFromFile(":/pictures/" + NumberedPicture("tray", k, ".ico"));
        tray->SetIcon(&phaseIcon);
        TrayIcons[k] = tray;
    }
}

void TForm1::SetFocusOrder() {
    // The map before the lists that refine its place; the right column's buttons from the top, then
    // the links along the bottom line.
    SetTabOrder({ListBox1,  ListBox2,    VelCalendar, Checkfiske, ListBox3,    Checksommar, Check05,
                 map,       ListLat1,    ListLat2,    ListLong1,  ListLong2,   CheckStart,  RadioGroup1,
                 Listlatdeg, Listlongdeg, exitknapp,  hideknapp,  saveknapp,   changeknapp, helpknapp,
                 Checkmetod, UrlLabel1,   UrlLabel3,  UrlLabel2});
}

// ---------------------------------------------------------------- start-up and preferences

std::string TForm1::Line(int index) const {
    // An index past the end gives an empty text, which the tests against "1" read as off.
    const TStrings* lines = Memospara->Lines();
    return index < lines->Count() ? lines->Strings(index) : std::string();
}

void TForm1::SetLine(int index, const std::string& value) {
    TStrings* lines = Memospara->Lines();
    while (lines->Count() <= index)
        lines->Add(DefaultPreferenceLine(lines->Count()));
    lines->SetStrings(index, value);
}

void TForm1::FormCreate(TObject* Sender) {
    RestartPending = false;
    MapHover = false;
    CalendarReady = 0;
    StartHidden = 0;
    TargetSlot = 0;
    PicturesTurned = false;
    TurnPending = false;
    preferencePath_ = PreferenceFilePath();
    // A short or damaged file falls back line by line (extra lines stay and are saved back); an
    // unreadable or oversized one leaves the defaults. Either way the user hears of it once, with
    // the file and its lines named. No file at all is a first start and no failure: the computer's
    // own zone, and the place the time-zone database gives for it, stand in for the lines until the
    // user saves.
    const PreferenceFile loaded = LoadPreferenceFile(preferencePath_);
    const bool firstStart = loaded.State == PreferenceFileState::Missing;
    if (loaded.State != PreferenceFileState::Read && !firstStart)
        ShowMessage(Translate("Preferences", kPreferenceLoadError) + "\n" +
                    Utf8ToCp1252(PreferenceLoadProblem(preferencePath_, loaded)));
    Memospara->Lines()->Clear();
    for (const std::string& line :
         firstStart ? FirstStartLines(ZoneCoordinatesOf(ComputerZoneName())) : loaded.Lines)
        Memospara->Lines()->Add(line);

    ListLat1->SetItemIndex(RowFromLine(Line(0), kLatitudeRows));
    ListLong1->SetItemIndex(RowFromLine(Line(1), kLongitudeRows));
    ListLat2->SetItemIndex(RowFromLine(Line(7), kHundredthsRows));
    ListLong2->SetItemIndex(RowFromLine(Line(8), kHundredthsRows));
    TimeZoneHours = StrToInt(Line(2));
    ListBox3->SetItemIndex(ZoneRowFromLine(Line(3)));
    FollowComputerZone();
    Checksommar->SetChecked(Line(4) == "1");
    Checkfiske->SetChecked(Line(5) == "1");
    Check05->SetChecked(Line(6) == "0.5");
    CheckStart->SetChecked(Line(10) == "1");
    Checkmetod->SetChecked(SkyMethodFromLine(Line(kSkyMethodLine)) == TSkyMethod::Classic);
    if (CheckStart->Checked())
        StartHidden = 1;
    // A relaunched copy keeps the window as the old copy had it, whatever the saved choice.
    if (StartWindow != TStartWindow::Saved)
        StartHidden = StartWindow == TStartWindow::Hidden ? 1 : 0;
    VelCalendar->SetStartOfWeek(Line(9) == "0" ? dowSunday : dowMonday);
    HiddenToTray = 0;

    for (int slot = 1; slot <= kSlotCount; ++slot)
        PhaseSlots[slot] = Images[SlotPicture(slot)];
    ShownSlot = 1;
    HidePhaseSlots();

    Button1Click(Sender);
    TrayOrTaskBar();
    ListLat1Click(Sender);
    if (Line(11) == "1") {
        RadioGroup1->SetItemIndex(1);
        RadioGroup1Click(Sender);
    }
    Timer4->SetEnabled(true);
}

void TForm1::ButtonSparaClick(TObject*) {
    // The settings first; the autostart entry only once they are saved, so that the message names
    // the one part that failed and why (paths and the system's words are UTF-8).
    try {
        PreferenceLines lines;
        for (int i = 0; i < Memospara->Lines()->Count(); ++i)
            lines.push_back(Memospara->Lines()->Strings(i));
        SavePreferenceFile(preferencePath_, lines);
    } catch (const std::exception& e) {
        ShowMessage(Translate("MainWindow", "An error occurred during saving settings") + "\n" + Utf8ToCp1252(e.what()));
        return;
    }
    const bool startHidden = CheckStart->Checked();
    try {
        UpdateAutostartEntry(startHidden);
    } catch (const std::exception& e) {
        ShowMessage((startHidden ? Translate("MainWindow", "Settings saved, but the autostart entry was not written:")
                                 : Translate("MainWindow", "Settings saved, but the autostart entry was not removed:")) +
                    "\n" + Utf8ToCp1252(e.what()));
        return;
    }
    ShowMessage(Translate("MainWindow", "Settings saved"));
}

void TForm1::CheckStartClick(TObject*) {
    // Changes only the line; the autostart entry follows on saving.
    SetLine(10, CheckStart->Checked() ? "1" : "0");
}

// ---------------------------------------------------------------- phase display

void TForm1::Button1Click(TObject*) {
    // TargetSlot is zero until the first phase computation, which also sets the tray icon.
    const bool firstRun = TargetSlot == 0;
    HidePhaseSlots();
    const int day = VelCalendar->Day(), month = VelCalendar->Month(), year = VelCalendar->Year();
    ManFasVarde->SetCaption(IntToStr(Round(VelCalendar->MoonFraction() * 100)) + "%");
    mandistans->SetCaption(IntToStr(Round(VelCalendar->MoonDistanceKm())) + " km");
    const std::string readoutHint = ReadoutHint(VelCalendar->SkyMethod());
    for (TLabel* readout : {ManFasVarde, mandistans}) {
        readout->SetHint(readoutHint);
        readout->SetShowHint(!readoutHint.empty());
    }
    ShowDateInLists(year, month);

    const int d0 = PhaseValue(year, month, day);
    const int d1 = PhaseValue(year, month, day + 1);
    TargetSlot = TargetSlotFor(d0, d1);
    // Every photograph the animation passes says where it goes.
    const std::string photo = MoonPhotoDescription(TargetSlot, VelCalendar->MoonFraction());
    for (int k = 1; k <= 28; ++k)
        Images[k]->SetAccessibleName(photo);

    const MonthScanResult scan = ScanMonth(year, month);
    const TSkyMethod method = VelCalendar->SkyMethod();
    const bool computerZone = ComputerZoneChosen();
    const TQuarterTexts quarters = computerZone ? QuarterTextsOf(year, month, ComputerZone(), method)
                                                : QuarterTextsOf(year, month, TimeZoneHours, method);
    newmoon->SetCaption(quarters.NewMoon);
    fullmoon->SetCaption(quarters.FullMoon);
    firstq->SetCaption(quarters.FirstQuarter);
    lastq->SetCaption(quarters.LastQuarter);
    for (int d = 1; d <= 31; ++d) {
        const std::optional<TMoonQuarter> quarter = QuarterOfDay(quarters, d);
        VelCalendar->SetDayNote(d, quarter ? Translate("PhaseNames", QuarterName(*quarter)) : "");
    }
    MarkFishDays(scan);

    if (firstRun || HiddenToTray == 1)
        ShowTrayPhase();
    if (StartHidden == 0)
        StartPhaseAnimation();
}

void TForm1::ShowDateInLists(int year, int month) {
    SelectRowWithText(ListBox1, IntToStr(year));
    SelectRowWithText(ListBox2, IntToStr(month));
}

void TForm1::MarkFishDays(const MonthScanResult& scan) {
    // Index d - 1 holds day d. Days reported as Unchanged keep the mark they have.
    for (int d = 1; d <= scan.length; ++d)
        if (scan.marks[d - 1] != FishMark::Unchanged)
            VelCalendar->SetMark(d, scan.marks[d - 1] == FishMark::Marked);
    // With the box unticked the marks just set are taken off again, along with earlier ones in
    // this month.
    if (!Checkfiske->Checked())
        for (int d = 1; d <= scan.length; ++d)
            VelCalendar->SetMark(d, false);
}

void TForm1::ShowTrayPhase() {
    // TrayIcons is indexed by picture and not by slot, hence SlotPicture; TargetSlot must already
    // be computed.
    Traymoon->SetIcon(TrayIcons[SlotPicture(TargetSlot)]->Icon());
    // Hiding and showing the icon presents it anew with the new picture.
    Traymoon->SetIconVisible(false);
    Traymoon->SetIconVisible(true);
}

void TForm1::StartPhaseAnimation() {
    if (HiddenToTray == 1)
        FinishPhaseAnimation();
    else
        Timer1->SetEnabled(true);
}

// Where the animation would end, at once: nobody sees the steps of a hidden window.
void TForm1::FinishPhaseAnimation() {
    Timer1->SetEnabled(false);
    HidePhaseSlots();
    ShownSlot = TargetSlot;
    PhaseSlots[ShownSlot]->SetVisible(true);
    if (HiddenToTray == 1)
        Traymoon->HideWindows();
}

// Has to run before a slot is made visible: slots can share a photograph, and hiding later could
// take away the one just shown.
void TForm1::HidePhaseSlots() {
    for (int slot = 1; slot <= kSlotCount; ++slot)
        PhaseSlots[slot]->SetVisible(false);
}

// One step per tick: from slot 5 to target 8, three ticks show 6, 7 and 8, and the third stops the
// timer. When both are equal at the start, the first tick shows the photograph and stops. The
// longest way, from 1 to 31, takes 30 ticks of 100 ms, about 3 seconds.
void TForm1::Timer1Timer(TObject*) {
    HidePhaseSlots();
    if (ShownSlot < TargetSlot)
        ++ShownSlot;
    else if (ShownSlot > TargetSlot)
        --ShownSlot;
    PhaseSlots[ShownSlot]->SetVisible(true);
    if (ShownSlot == TargetSlot) {
        Timer1->SetEnabled(false);
        if (HiddenToTray == 1)
            Traymoon->HideWindows();
    }
}

void TForm1::ButtonsnurraClick(TObject*) {
    // A half turn, not a mirror: from the other hemisphere the Moon is seen upside down, never
    // reversed.
    for (int k = 1; k <= 28; ++k) {
        Images[k]->Picture()->Rotate180();
        TrayIcons[k]->Icon()->Rotate180();
    }
    for (TImage* quarter : {newimg, firstimg, fullimg, lastimg})
        quarter->Picture()->Rotate180();
    // The icon in the notification area is a copy of one of them: turn it too and show it anew.
    Traymoon->Icon()->Rotate180();
    if (Traymoon->IconVisible()) {
        Traymoon->SetIconVisible(false);
        Traymoon->SetIconVisible(true);
    }
    // Each call adds a further half turn, so two calls bring the loaded view back and the flag has
    // to flip with every one.
    PicturesTurned = !PicturesTurned;
    TurnPending = false;
}

// ---------------------------------------------------------------- date selection

void TForm1::ShowTimes() {
    const TTimeTexts texts =
        TimeTextsOf({VelCalendar->MoonData(), VelCalendar->SunData()}, VelCalendar->SkyMethod());
    // The hint goes on the heading too: a lone "-" is a small place to point at.
    const std::tuple<TLabel*, TLabel*, const TTimeText*> labels[] = {
        {Label11, uppgang, &texts.MoonRise},       {Label14, hogstupp, &texts.MoonTransit},
        {Label13, nedgang, &texts.MoonSet},        {Label16, soluppgang, &texts.SunRise},
        {Label21, solhogstupp, &texts.SunTransit}, {Label18, solnedgang, &texts.SunSet}};
    for (const auto& [heading, label, text] : labels) {
        label->SetCaption(text->Text);
        label->SetHint(text->Hint);
        label->SetShowHint(!text->Hint.empty());
        // A shortened heading's full text leads its hint.
        const bool shortened = heading->Caption() != heading->FullCaption();
        heading->SetHint(!shortened        ? text->Hint
                         : text->Hint.empty() ? heading->FullCaption()
                                              : FormatText(Translate("MainWindow", "%1: %2"), {heading->FullCaption(), text->Hint}));
        heading->SetShowHint(!heading->Hint().empty());
    }
}

void TForm1::CalendarChange(TObject* Sender) {
    FollowComputerZone();
    UpdateCalendarInZone();
    try {
        ShowTimes();
        // Whatever moved the date (a click, a key, a list, the new day), the phase display
        // follows it; the lists follow with it.
        Button1Click(Sender);
    } catch (const std::exception&) {
        ShowMessage(Tr(kDayError));
    }
}

void TForm1::CalendarMonthChange(TObject*) {
    // Marks the month the calendar now reports, without touching the phase, the times or the
    // lists.
    MarkFishDays(ScanMonth(VelCalendar->Year(), VelCalendar->Month()));
}

void TForm1::ListBox1Click(TObject* Sender) {
    try {
        const int year = StrToInt(SelectedText(ListBox1));
        // 29 February of a common year does not exist; the calendar would stay in the old year.
        if (VelCalendar->Month() == 2 && VelCalendar->Day() == 29 && !IsLeapYear(static_cast<Word>(year)))
            VelCalendar->SetDay(28);
        VelCalendar->SetYear(year);
        if (CalendarReady == 1)
            CalendarChange(Sender);
    } catch (const std::exception&) {
        ShowMessage(Tr(kDayError));
    }
}

void TForm1::ListBox2Click(TObject* Sender) {
    try {
        const int month = StrToInt(SelectedText(ListBox2));
        if (VelCalendar->Day() > 30 && (month == 4 || month == 6 || month == 9 || month == 11)) {
            VelCalendar->SetDay(30);
            VelCalendar->SetMonth(month);
        }
        if (VelCalendar->Day() > 28 && month == 2) {
            VelCalendar->SetDay(28);
            VelCalendar->SetMonth(month);
        }
        VelCalendar->SetMonth(month);
        if (CalendarReady == 1)
            CalendarChange(Sender);
    } catch (const std::exception&) {
        ShowMessage(Tr(kDayError));
    }
}

void TForm1::CheckfiskeClick(TObject* Sender) {
    SetLine(5, Checkfiske->Checked() ? "1" : "0");
    // The refresh ends in MarkFishDays, which sets or clears the marks by this box.
    if (CalendarReady == 1)
        CalendarChange(Sender);
}

void TForm1::CheckmetodClick(TObject* Sender) {
    const TSkyMethod method = Checkmetod->Checked() ? TSkyMethod::Classic : TSkyMethod::Precise;
    SetLine(kSkyMethodLine, SkyMethodLine(method));
    // The calendar must have the method before CalendarChange, because the times and the quarter
    // dates both read it from there.
    VelCalendar->SetSkyMethod(method);
    if (CalendarReady == 1)
        CalendarChange(Sender);
}

void TForm1::ButtonweekClick(TObject*) {
    if (VelCalendar->StartOfWeek() == dowMonday) {
        VelCalendar->SetStartOfWeek(dowSunday);
        SetLine(9, "0");
    } else {
        VelCalendar->SetStartOfWeek(dowMonday);
        SetLine(9, "1");
    }
}

void TForm1::PlaceDashesAtMarker() {
    // MoveDashes reads the marker's present position, so prick has to be moved first.
    MoveDashes(ResetDashes);
}

// Blinks the marker, and on its first tick finishes the start. The interval set here is how long
// the new state lasts: 2 seconds dark, 1 second lit.
void TForm1::Timer4Timer(TObject* Sender) {
    if (prick->Visible()) {
        prick->SetVisible(false);
        Timer4->SetInterval(2000);
    } else {
        prick->SetVisible(true);
        Timer4->SetInterval(1000);
        PlaceDashesAtMarker();
    }
    if (StartHidden == 1) {
        // Cleared before CalendarChange runs below, so that Button1Click may bring the phase
        // display up to date.
        StartHidden = 0;
        // Enabled for PauseWindowTimers to find: it then jumps to the final photograph at once.
        Timer1->SetEnabled(true);
        Button2Click(Sender);
    }
    // Still reached when Button2Click has stopped Timer4, because this tick runs to its end;
    // otherwise the date handlers would stay held back in a hidden window.
    if (CalendarReady == 0) {
        CalendarReady = 1;
        CalendarChange(Sender);
    }
}

void TForm1::TimerNewDayTimer(TObject*) {
    // The tray icon shows today's phase, so it moves on with the calendar even while shown.
    if (VelCalendar->FollowToday())
        ShowTrayPhase();
}

// ---------------------------------------------------------------- place and time zone

void TForm1::mapMouseMove(TObject*, TShiftState, int X, int Y) {
    MapHover = true;
    SetCrosshairVisible(true);
    Timer3->SetEnabled(true);
    // Dragged beyond the map, the cross-hair and the read-out stay on its edge.
    X = MapColumnAt(X);
    Y = MapRowAt(Y);
    MapLatitude = MapLatitudeAt(Y);
    MapLongitude = MapLongitudeAt(X);
    vansterhoger1->SetTop(Y - 5);
    vansterhoger2->SetTop(Y + 5);
    uppner1->SetLeft(X - 5);
    uppner2->SetLeft(X + 5);
    latlongmap->SetCaption(PointerReadout(MapLatitude, MapLongitude));
    NameMapPoint();
}

void TForm1::mapKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    const int step = Shift.Contains(ssShift) ? 10 : 1;
    int north = 0, west = 0;
    switch (Key) {
    case VK_UP:
        north = step;
        break;
    case VK_DOWN:
        north = -step;
        break;
    case VK_LEFT:
        west = step;
        break;
    case VK_RIGHT:
        west = -step;
        break;
    default:
        return;
    }
    Key = 0;
    if (!vansterhoger1->Visible()) {
        MapLatitude = LatitudeFromRow(ListLat1->ItemIndex());
        MapLongitude = LongitudeFromRow(ListLong1->ItemIndex());
    }
    // East and west go round the world; north and south stop at the map's edge.
    const int column = ((180 - (MapLongitude + west)) % kMapWidth + kMapWidth) % kMapWidth;
    mapMouseMove(Sender, Shift, column, 90 - (MapLatitude + north));
}

void TForm1::NameMapPoint() {
    map->SetAccessibleName(FormatText(Tr(kMapName), {PointerReadout(MapLatitude, MapLongitude)}));
}

void TForm1::mapClick(TObject* Sender) {
    if (MapHover) {
        ListLat1->SetItemIndex(LatitudeRowFor(MapLatitude));
        ListLong1->SetItemIndex(LongitudeRowFor(MapLongitude));
    }
    const int latitudeRow = ListLat1->ItemIndex(), longitudeRow = ListLong1->ItemIndex();
    const int latitudeHundredths = ListLat2->ItemIndex(), longitudeHundredths = ListLong2->ItemIndex();
    SetLine(0, IntToStr(latitudeRow));
    SetLine(1, IntToStr(longitudeRow));
    SetLine(7, IntToStr(latitudeHundredths));
    SetLine(8, IntToStr(longitudeHundredths));

    const MarkerPlace marker = MarkerFor(MapLatitude, MapLongitude);
    prick->SetTop(marker.top);
    prick->SetLeft(marker.left);
    PlaceDashesAtMarker();
    prick->SetVisible(true);
    Timer4->SetInterval(1000);

    // The photographs show the Moon as seen from the chosen hemisphere.
    if ((latitudeRow < 90) != PicturesTurned) {
        TurnPending = true;
        ButtonsnurraClick(Sender);
    }

    VelCalendar->SetPlace(CalendarLatitude(latitudeRow, MapLatitude, latitudeHundredths),
                          CalendarLongitude(longitudeRow, MapLongitude, longitudeHundredths));
    latlongdec->SetCaption(
        DecimalReadout(latitudeRow, latitudeHundredths, longitudeRow, longitudeHundredths));
    Listlatdeg->SetItemIndex(MinutesFromHundredths(latitudeHundredths));
    Listlongdeg->SetItemIndex(MinutesFromHundredths(longitudeHundredths));
    latlongdeg->SetCaption(
        DegreesMinutesReadout(latitudeRow, latitudeHundredths, longitudeRow, longitudeHundredths));
    NameMapPoint();
    UpdateCalendarInZone();
    ShowTimes();
}

void TForm1::mapMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    // A drag from the map released beyond it chooses the place on the edge that the read-out shows;
    // a release over the map is its click.
    if (Button == mbLeft && !PtInRect(map->ClientRect(), TPoint{X, Y})) {
        mapMouseMove(Sender, Shift, X, Y);
        mapClick(Sender);
    }
}

void TForm1::ListLat1Click(TObject* Sender) {
    // Keeps mapClick from setting the rows again from the degrees, which are taken from the rows
    // here.
    MapHover = false;
    MapLatitude = LatitudeFromRow(ListLat1->ItemIndex());
    MapLongitude = LongitudeFromRow(ListLong1->ItemIndex());
    mapClick(Sender);
}

void TForm1::ListLong1Click(TObject* Sender) {
    // Both coordinates are read afresh there, so one handler serves all the lists of the place.
    ListLat1Click(Sender);
}

void TForm1::ListLat2Click(TObject* Sender) {
    ListLat1Click(Sender);
}

void TForm1::ListLong2Click(TObject* Sender) {
    ListLat1Click(Sender);
}

void TForm1::ListlatdegClick(TObject* Sender) {
    // The hundredths are the stored form, so the minutes are converted first: 30 minutes are 0.50
    // degrees. mapClick then sets this list back from the hundredths, so the two conversions have
    // to agree for the chosen row to stay.
    ListLat2->SetItemIndex(HundredthsFromMinutes(Listlatdeg->ItemIndex()));
    ListLat2Click(Sender);
}

void TForm1::ListlongdegClick(TObject* Sender) {
    ListLong2->SetItemIndex(HundredthsFromMinutes(Listlongdeg->ItemIndex()));
    ListLong2Click(Sender);
}

void TForm1::RadioGroup1Click(TObject*) {
    const bool minutes = RadioGroup1->ItemIndex() == 1;
    Listlatdeg->SetVisible(minutes);
    Listlongdeg->SetVisible(minutes);
    // Covered by the minutes, the hundredths take no focus that nobody could see.
    ListLat2->SetTabStop(!minutes);
    ListLong2->SetTabStop(!minutes);
    latlongdeg->Font()->SetColor(minutes ? clWhite : clSilver);
    Labeldeg->Font()->SetColor(minutes ? clWhite : clSilver);
    latlongdec->Font()->SetColor(minutes ? clSilver : clWhite);
    Labeldec->Font()->SetColor(minutes ? clSilver : clWhite);
    SetLine(11, IntToStr(RadioGroup1->ItemIndex()));
}

void TForm1::SetCrosshairVisible(bool visible) {
    // The element type is spelled out because the list mixes images with a label, and no common
    // type could be deduced from those pointers.
    for (TControl* control :
         std::initializer_list<TControl*>{vansterhoger1, vansterhoger2, uppner1, uppner2, latlongmap})
        control->SetVisible(visible);
}

void TForm1::Timer3Timer(TObject*) {
    // MapHover stays as it is, so a click without another move still counts for the last pointer
    // position.
    SetCrosshairVisible(false);
    Timer3->SetEnabled(false);
}

void TForm1::TimerprickrorligTimer(TObject*) {
    MoveDashes(DriftDashes);
}

// Copies the positions of the dashes into a Dashes, lets move change them against the marker and
// writes them back with the sizes unchanged. The controls themselves hold the positions between
// ticks, so there is no second copy to keep in step.
void TForm1::MoveDashes(void (*move)(Dashes&, MarkerPlace)) {
    const MarkerPlace marker{prick->Left(), prick->Top()};
    Dashes dashes{prickvanst->Left(), prickvanst->Top(), prickhoger->Left(), prickhoger->Top(),
                  prickupp->Left(),   prickupp->Top(),   prickner->Left(),   prickner->Top()};
    move(dashes, marker);
    prickvanst->SetBounds(dashes.leftDashLeft, dashes.leftDashTop, prickvanst->Width(), prickvanst->Height());
    prickhoger->SetBounds(dashes.rightDashLeft, dashes.rightDashTop, prickhoger->Width(),
                          prickhoger->Height());
    prickupp->SetBounds(dashes.upperDashLeft, dashes.upperDashTop, prickupp->Width(), prickupp->Height());
    prickner->SetBounds(dashes.lowerDashLeft, dashes.lowerDashTop, prickner->Width(), prickner->Height());
}

void TForm1::ListBox3Click(TObject* Sender) {
    const int row = ListBox3->ItemIndex();
    if (row != kComputerZoneRow)
        TimeZoneHours = ZoneHours(row, Line(4), Line(6));
    FollowComputerZone();
    SetLine(2, ZoneHoursLine(TimeZoneHours));
    SetLine(3, IntToStr(row));
    UpdateCalendarInZone();
    if (CalendarReady == 1)
        CalendarChange(Sender);
}

bool TForm1::ComputerZoneChosen() const {
    return ListBox3->ItemIndex() == kComputerZoneRow;
}

void TForm1::UpdateCalendarInZone() {
    if (ComputerZoneChosen())
        VelCalendar->UpdateCalendar(ComputerZone());
    else
        VelCalendar->UpdateCalendar(TimeZoneHours);
}

void TForm1::FollowComputerZone() {
    const bool computer = ComputerZoneChosen();
    Checksommar->SetEnabled(!computer);
    Check05->SetEnabled(!computer);
    if (!computer)
        return;
    TimeZoneHours = ComputerZoneHours(VelCalendar->SelectedDate());
    SetLine(2, ZoneHoursLine(TimeZoneHours));
}

void TForm1::ChecksommarClick(TObject* Sender) {
    SetLine(4, Checksommar->Checked() ? "1" : "0");
    ListBox3Click(Sender);
}

void TForm1::Check05Click(TObject* Sender) {
    SetLine(6, Check05->Checked() ? "0.5" : "0");
    ListBox3Click(Sender);
}

// ---------------------------------------------------------------- window chrome and tray

void TForm1::Button2Click(TObject*) {
    // Hidden without a notification area the window could not come back.
    if (!TrayOrTaskBar()) {
        // HiddenToTray stays 0 here; FormWindowStateChange pauses the timers when the minimising
        // is reported.
        SetWindowState(wsMinimized);
        return;
    }
    // Set before PauseWindowTimers, since FinishPhaseAnimation goes by it.
    HiddenToTray = 1;
    Traymoon->HideWindows();
    PauseWindowTimers();
}

bool TForm1::TrayOrTaskBar() {
    // Asked anew on each call, so a notification area that has come or gone since is noticed. The
    // task-bar buttons are switched to match, which leaves the window one way back in either case.
    const bool inTray = Traymoon->InNotificationArea();
    Application->SetShowTaskBarButtons(!inTray);
    return inTray;
}

void TForm1::Button3Click(TObject*) {
    Close();
}

void TForm1::ButtonHelpknappClick(TObject*) {
    // Covers or uncovers the moon photographs; a running animation goes on beneath.
    PanelHelp->SetVisible(!PanelHelp->Visible());
}

void TForm1::Open1Click(TObject*) {
    Traymoon->HideWindows();
    Traymoon->RestoreWindows();
    // A change of state reported here still finds HiddenToTray at 1 and resumes nothing; the last
    // call does that.
    SetWindowState(wsNormal);
    HiddenToTray = 0;
    ResumeWindowTimers();
}

// While the window is hidden nothing it shows can change, so only the tray icon, the change of day
// and the periodic restart may wake the program: the animation ends at once, the cross-hair and a lit twin go
// dark as their ticks would have made them, and the marker stops blinking and drifting.
void TForm1::PauseWindowTimers() {
    // Ends on the target photograph, so the window shows the right phase when it is opened again.
    if (Timer1->Enabled())
        FinishPhaseAnimation();
    // Calling the tick directly both does its work and stops its timer; the same holds for Timer5.
    if (Timer3->Enabled())
        Timer3Timer(this);
    if (Timer5->Enabled())
        Timer5Timer(this);
    Timer4->SetEnabled(false);
    Timerprickrorlig->SetEnabled(false);
}

void TForm1::ResumeWindowTimers() {
    // Timer1, Timer3 and Timer5 are not restarted here: the next animation, move over the map or
    // lit button does that.
    Timer4->SetEnabled(true);
    Timerprickrorlig->SetEnabled(true);
}

// Minimised, the window shows nothing either, and it may stay so all day where there is no
// notification area to hide it in.
void TForm1::FormWindowStateChange(TObject*) {
    // A window hidden in the notification area must not wake the timers by a change of state,
    // hence the test of HiddenToTray.
    if (WindowState() == wsMinimized)
        PauseWindowTimers();
    else if (HiddenToTray == 0)
        ResumeWindowTimers();
}

bool TForm1::OutOfSight() const {
    return !Visible() || WindowState() == wsMinimized;
}

// Shown as "Open" shows it, when it is hidden or minimised, and raised above the other windows.
void TForm1::AnotherStartActivate() {
    if (OutOfSight())
        Open1Click(this);
    BringToFront();
}

// The host keeps the menu for its own click, so the left button shows the window as "Open" does and
// hides it as MINIMIZE does.
void TForm1::TraymoonActivate(TObject* Sender) {
    if (OutOfSight())
        Open1Click(Sender);
    else
        Button2Click(Sender);
}

void TForm1::Close1Click(TObject*) {
    Close();
}

void TForm1::Timer5Timer(TObject*) {
    // Darkens all the twins, so nothing has to record which button was lit; the next move over a
    // button lights its twin again.
    for (TImage* twin : {exitimg2, hideimg2, saveimg2, changeimg2, helpimg2})
        twin->SetVisible(false);
    // Nothing is lit now; the next lighting starts the timer again.
    Timer5->SetEnabled(false);
}

void TForm1::TimerstartaomTimer(TObject*) {
    // Must be set before Close, which leads to FormClose; a close by the user leaves it false and
    // starts no new copy.
    RestartPending = true;
    Close();
}

void TForm1::FormClose(TObject*, TCloseAction& Action) {
    // The new copy is this program's own file, started by the exact bytes of its path (after an
    // upgrade, the file now installed there); it inherits the working directory, and is told to
    // keep the window out of sight when this one is hidden or minimised. This copy stops being the
    // running copy first, so that the new one does not hand over to it. When the new copy cannot be
    // started this one stays open and running rather than ending for good, and tries again in four hours.
    if (RestartPending && !relaunched_) {
        const std::string program = OwnExecutablePath();
        const bool hidden = HiddenToTray == 1 || WindowState() == wsMinimized;
        InstanceService& instance = ProgramServices().Instance();
        instance.Release();
        if (program.empty() || !StartProgram(program, {hidden ? kHiddenOption : kShownOption})) {
            instance.Claim();
            RestartPending = false;
            Action = caNone;
            ShowMessage(Tr(kRestartError));
            return;
        }
        relaunched_ = true;
    }
}

void TForm1::ShowTwinIfLit(TImage* normal, TImage* twin) {
    // The normal picture is hidden while its button is held down, so a pressed button does not
    // light up.
    if (normal->Visible()) {
        twin->SetVisible(true);
        Timer5->SetEnabled(true);
    }
}

void TForm1::exitknappClick(TObject* Sender) {
    // Leads through Close to FormClose, which starts no new copy unless a restart is pending.
    Button3Click(Sender);
}
void TForm1::exitknappMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    // The normal picture gives way until MouseUp brings it back; the other buttons work the same
    // way.
    exitimg->SetVisible(false);
}
void TForm1::exitknappMouseMove(TObject*, TShiftState, int, int) {
    ShowTwinIfLit(exitimg, exitimg2);
}
void TForm1::exitknappMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    exitimg->SetVisible(true);
}

void TForm1::hideknappClick(TObject* Sender) {
    Button2Click(Sender);
}
void TForm1::hideknappMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    hideimg->SetVisible(false);
    // The lit twin goes too, without waiting for the tick of Timer5.
    hideimg2->SetVisible(false);
}
void TForm1::hideknappMouseMove(TObject*, TShiftState, int, int) {
    ShowTwinIfLit(hideimg, hideimg2);
}
void TForm1::hideknappMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    hideimg->SetVisible(true);
}

void TForm1::saveknappClick(TObject* Sender) {
    ButtonSparaClick(Sender);
}
void TForm1::saveknappMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    saveimg->SetVisible(false);
}
void TForm1::saveknappMouseMove(TObject*, TShiftState, int, int) {
    ShowTwinIfLit(saveimg, saveimg2);
}
void TForm1::saveknappMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    saveimg->SetVisible(true);
}

void TForm1::changeknappClick(TObject* Sender) {
    ButtonweekClick(Sender);
}
void TForm1::changeknappMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    // This picture gives way even when one of the two small markers beside the values is pressed,
    // since they share the handler.
    changeimg->SetVisible(false);
}
void TForm1::changeknappMouseMove(TObject*, TShiftState, int, int) {
    ShowTwinIfLit(changeimg, changeimg2);
}
void TForm1::changeknappMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    changeimg->SetVisible(true);
}

void TForm1::helpknappClick(TObject* Sender) {
    ButtonHelpknappClick(Sender);
}
void TForm1::helpknappMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    Helpimg->SetVisible(false);
}
void TForm1::helpknappMouseMove(TObject*, TShiftState, int, int) {
    ShowTwinIfLit(Helpimg, helpimg2);
}
void TForm1::helpknappMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    // Has to follow each press: as long as Helpimg is hidden, ShowTwinIfLit leaves helpimg2 dark.
    Helpimg->SetVisible(true);
}
