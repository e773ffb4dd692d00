#pragma once

#include "Almanac.h"
#include "CheckBox.h"
#include "CommandLine.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "ListBox.h"
#include "Location.h"
#include "MeanCycle.h"
#include "Memo.h"
#include "Panel.h"
#include "PopupMenu.h"
#include "RadioGroup.h"
#include "Timer.h"
#include "Translation.h"
#include "TrayIcon.h"
#include "UrlLabel.h"
#include "VelCal.h"

#include <array>
#include <string>

// The program's one window: the phase of the Moon for the calendar's date and the chosen place.
// Texts are Windows-1252. Handlers are named after their control and event and call each other
// directly, so one click can be followed through them.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* AOwner);
    ~TForm1() override;

    // ---- Controls, all owned by the form ----
    TImage* Image29;                  // background
    TPanel* Panel1;                   // the moon photo area
    std::array<TImage*, 29> Images{}; // Image1 ... Image28 at index 1 ... 28
    TLabel* Label9;
    TPanel* PanelHelp;

    TImage *newimg, *firstimg, *fullimg, *lastimg;
    TLabel *Label5, *Label6, *Label7, *Label8;
    TLabel *newmoon, *firstq, *fullmoon, *lastq;

    TImage *Imagelat, *Imagelong;
    TListBox *ListLat1, *ListLat2, *Listlatdeg, *ListLong1, *ListLong2, *Listlongdeg;
    TRadioGroup* RadioGroup1;

    TLabel* Label17;
    TCheckBox *Check05, *Checksommar, *CheckStart, *Checkfiske, *Checkmetod;
    TListBox* ListBox3; // time zones
    TLabel *Label1, *Label2, *Label4;
    TListBox* ListBox1; // years
    TListBox* ListBox2; // months
    TVelCalendar* VelCalendar;

    TPanel* Panelmap;
    TImage* map;
    TLabel* latlongmap;
    TImage *prick, *vansterhoger1, *vansterhoger2, *uppner1, *uppner2;
    TImage *prickvanst, *prickhoger, *prickupp, *prickner;

    TLabel *latlongdec, *latlongdeg, *Labeldec, *Labeldeg, *Label10, *Label3, *Label15;
    TUrlLabel *UrlLabel1, *UrlLabel2, *UrlLabel3;

    TImage *hideimg, *exitimg, *saveimg, *changeimg;
    TImage *hideimg2, *hideknapp, *exitimg2, *exitknapp, *saveimg2, *saveknapp, *changeimg2, *changeknapp;
    TImage *Helpimg, *helpimg2, *helpknapp;

    TLabel *Label11, *Label14, *Label13, *Label19, *Label22, *Label16, *Label21, *Label18;
    TLabel *uppgang, *hogstupp, *nedgang, *ManFasVarde, *mandistans, *soluppgang, *solhogstupp, *solnedgang;
    TImage *Imagestrack2, *Imagedstrack;

    TMemo* Memospara; // the preference lines
    TTimer *Timer1, *Timer3, *Timer4, *Timer5, *Timerprickrorlig, *Timerstartaom, *TimerNewDay;
    TPopupMenu* PopupMenu1;
    TMenuItem *Open1, *N1, *Close1;
    TTrayIcon* Traymoon;
    std::array<TTrayIcon*, 29> TrayIcons{}; // TrayIcon1 ... TrayIcon28 at index 1 ... 28

    // ---- Start-up, preferences ----
    void FormCreate(TObject* Sender);
    void ButtonSparaClick(TObject* Sender);
    void CheckStartClick(TObject* Sender);

    // ---- Phase display ----
    void Button1Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    // Turns the phase photographs, the quarter icons and the tray icons by 180 degrees, to the
    // other hemisphere's view.
    void ButtonsnurraClick(TObject* Sender);

    // ---- Date selection ----
    void CalendarChange(TObject* Sender);
    // The calendar has cleared its marks for the new month: the fish days are marked anew.
    void CalendarMonthChange(TObject* Sender);
    void ListBox1Click(TObject* Sender);
    void ListBox2Click(TObject* Sender);
    void CheckfiskeClick(TObject* Sender);
    // Line 12 and the calendar's method: ticked shows the Classic one.
    void CheckmetodClick(TObject* Sender);
    void ButtonweekClick(TObject* Sender);
    void Timer4Timer(TObject* Sender);
    // Once a minute: a calendar that still shows today moves on to the new day after midnight.
    void TimerNewDayTimer(TObject* Sender);

    // ---- Place and time zone ----
    // X, Y: map pixels, 0 ... 359 and 0 ... 179, or beyond them while a drag from the map lasts.
    void mapMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void mapClick(TObject* Sender);
    // On the focused map the arrow keys move the cross-hair a degree (with Shift ten), from the chosen
    // place when it is not shown; Enter then chooses its point, as a click there (the control's press).
    void mapKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // The end of a press on the map, wherever the pointer is.
    void mapMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ListLat1Click(TObject* Sender);
    void ListLong1Click(TObject* Sender);
    void ListLat2Click(TObject* Sender);
    void ListLong2Click(TObject* Sender);
    void ListlatdegClick(TObject* Sender);
    void ListlongdegClick(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void Timer3Timer(TObject* Sender);
    void TimerprickrorligTimer(TObject* Sender);
    void ListBox3Click(TObject* Sender);
    void ChecksommarClick(TObject* Sender);
    void Check05Click(TObject* Sender);

    // ---- Window chrome and tray ----
    // Hides to the notification area, or without one minimises to the task bar.
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender); // exit
    void ButtonHelpknappClick(TObject* Sender);
    void Open1Click(TObject* Sender);
    void Close1Click(TObject* Sender);
    void Timer5Timer(TObject* Sender);
    void TimerstartaomTimer(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormWindowStateChange(TObject* Sender);
    // Another start of the program asks for the window (InstanceService::OnActivate).
    void AnotherStartActivate();
    // A left click on the icon where the desktop's host shows the icon's menu itself.
    void TraymoonActivate(TObject* Sender);

    void exitknappClick(TObject* Sender);
    void exitknappMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void exitknappMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void exitknappMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void hideknappClick(TObject* Sender);
    void hideknappMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void hideknappMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void hideknappMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void saveknappClick(TObject* Sender);
    void saveknappMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void saveknappMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void saveknappMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void changeknappClick(TObject* Sender);
    void changeknappMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void changeknappMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void changeknappMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void helpknappClick(TObject* Sender);
    void helpknappMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void helpknappMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void helpknappMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

private:
    void CreateMoonPhotos();
    void CreateQuarterDates();
    void CreateLocationLists();
    void CreateDateAndZoneControls();
    void CreateMap();
    void CreateReadoutsAndLinks();
    void CreatePictureButtons();
    void CreateTimesAndValues();
    void CreateHelpPanel();
    void CreateHiddenComponents();
    void SetFocusOrder();
    using NotifyHandler = void (TForm1::*)(TObject*);
    using MouseHandler = void (TForm1::*)(TObject*, TMouseButton, TShiftState, int, int);
    using MoveHandler = void (TForm1::*)(TObject*, TShiftState, int, int);
    // Binds the mouse handlers of a picture button's hit area; move may be null.
    void BindPictureButton(TImage* hit, NotifyHandler click, MouseHandler down, MoveHandler move,
                           MouseHandler up);

    // Hides the photographs of all 31 phase slots (several slots share one photograph).
    void HidePhaseSlots();
    // Timer1 steps to TargetSlot; a hidden window gets the last step at once.
    void StartPhaseAnimation();
    void FinishPhaseAnimation();
    // Stop and start the timers that only change what the window shows.
    void PauseWindowTimers();
    void ResumeWindowTimers();
    // The six rise, transit and set times of the calendar's last update, with the "-" rule.
    void ShowTimes();
    // The year and month lists on the calendar's year and month (no year row beyond the list).
    void ShowDateInLists(int year, int month);
    // The fish marks of a month's scan; none while the box is off.
    void MarkFishDays(const MonthScanResult& scan);
    // The tray icon on the phase of the target slot, shown anew.
    void ShowTrayPhase();
    // With the computer-zone row chosen, TimeZoneHours (and line 2) follow the computer's rules for
    // the date shown; the summer-hour and half-hour boxes apply only to the fixed rows.
    void FollowComputerZone();
    // The chosen zone's rules: the computer's for its row, else TimeZoneHours at every instant.
    bool ComputerZoneChosen() const;
    void UpdateCalendarInZone();
    // The preference line, or "" when the memo has fewer lines.
    std::string Line(int index) const;
    void SetLine(int index, const std::string& value);
    void PlaceDashesAtMarker();
    // Screen readers hear the map's point: the cross-hair's, or the place's once chosen.
    void NameMapPoint();
    // The map's four crosshair lines and its pointer readout, shown and hidden together.
    void SetCrosshairVisible(bool visible);
    // Reads the four dashes, lets move place them around the marker and puts them there.
    void MoveDashes(void (*move)(Dashes&, MarkerPlace));
    void ShowTwinIfLit(TImage* normal, TImage* twin);
    // Gives the program task-bar buttons exactly while no notification area shows the icon, so that
    // a minimised window can always come back; returns whether one shows it.
    bool TrayOrTaskBar();
    // Whether the window is hidden or minimised.
    bool OutOfSight() const;
    bool relaunched_ = false;
    // The file the preferences were loaded from, which a save replaces.
    std::string preferencePath_;
};

// ---- State shared by the handlers; exists once ----
extern TForm1* Form1;
// Hours to add to Universal Time, east positive: zone + summer hour + optional half hour.
extern double TimeZoneHours;
// The picture of each phase slot 1 ... 31 (index 0 unused).
extern std::array<TImage*, 32> PhaseSlots;
extern int TargetSlot;    // 1 ... 31, the slot the animation walks to
extern int ShownSlot;     // 1 ... 31, the slot shown now
extern int CalendarReady; // 1 once start-up has finished (first tick of Timer4)
extern int HiddenToTray;  // 1 while the window is hidden to the notification area
extern int StartHidden;   // 1 from start until the first tick of Timer4 when starting hidden
extern bool RestartPending;
// Set by the program entry from its command line; read by FormCreate.
extern TStartWindow StartWindow;
extern bool MapHover; // the pointer has moved over the map since the last list choice
// Whole degrees of the last map point or list choice: latitude north positive, longitude WEST positive.
extern int MapLatitude;
extern int MapLongitude;
// The photographs, quarter icons and tray icons are shown turned by 180 degrees (the northern
// view); as supplied they show the southern one.
extern bool PicturesTurned;
extern bool TurnPending;

// The application's title and the window's caption.
inline constexpr const char* kProgramTitle = QT_TRANSLATE_NOOP("MainWindow", "Nivara 3.3 - the Southern Hemisphere");
