// The command table: every menu item of the main window with its caption, shortcut, help
// context and the help topic it opens, visibility and handler. Adding a command is adding a row.
#include "app/CommandTable.h"

#include <cassert>
#include <memory>
#include <string>
#include <string_view>

#include "app/Main.h"

namespace quintrix {

namespace {

using F = TFormMain;
// Names for the table's visible column, so that a row does not show two bare booleans side by
// side; the checked column next to it keeps plain true and false. The value is only the item's
// own: the rows under Moves1 are Shown although Moves1 itself is Hidden, so a row marked Shown may
// still sit in a menu that is not.
constexpr bool Shown = true;
// A hidden row is not left out: BuildMenu makes its item like the others, with shortcut and
// handler. That is how Escape1 carries Esc, and how the children of Moves1 carry the arrow keys,
// Enter and Space without a visible menu. Deleting such a row as unused would take its key away
// with it.
constexpr bool Hidden = false;

// clang-format off
constexpr CommandRow Rows[] = {
    // name                    parent             caption                         shortcut  help  topic                                  visible checked handler
    {"Game1",                  "",                "&Game",                        "",       0,   "",                                    Shown,  false, nullptr},
    {"New1",                   "Game1",           "&New",                         "F2",     20,  "game_menu#new",                       Shown,  false, &F::New1Click},
    {"N1",                     "Game1",           "-",                            "",       0,   "",                                    Shown,  false, nullptr},
    {"Hint1",                  "Game1",           "&Hint",                        "H",      21,  "game_menu#hint",                      Shown,  false, &F::Hint1Click},
    {"Autoplay1",              "Game1",           "A&utoplay",                    "",       22,  "game_menu#autoplay",                  Shown,  false, &F::Autoplay1Click},
    {"Review1",                "Game1",           "&Review",                      "",       0,   "",                                    Shown,  false, nullptr},
    {"Firstmove1",             "Review1",         "&First move",                  "Ctrl+Home", 26, "game_menu#first_move",              Shown,  false, &F::Firstmove1Click},
    {"Previousmove1",          "Review1",         "&Previous move",               "Ctrl+Left", 27, "game_menu#previous_move",           Shown,  false, &F::Previousmove1Click},
    {"Nextmove1",              "Review1",         "&Next move",                   "Ctrl+Right", 28, "game_menu#next_move",              Shown,  false, &F::Nextmove1Click},
    {"Lastmove1",              "Review1",         "&Last move",                   "Ctrl+End", 29,  "game_menu#last_move",               Shown,  false, &F::Lastmove1Click},
    {"N8",                     "Review1",         "-",                            "",       0,   "",                                    Shown,  false, nullptr},
    {"Playfromhere1",          "Review1",         "Play from &here",              "",       33,  "game_menu#play_from_here",            Shown,  false, &F::Playfromhere1Click},
    {"N5",                     "Game1",           "-",                            "",       0,   "",                                    Shown,  false, nullptr},
    {"Open1",                  "Game1",           "&Open...",                     "",       23,  "game_menu#open",                      Shown,  false, &F::Open1Click},
    {"SaveAs1",                "Game1",           "Save &As...",                  "",       24,  "game_menu#save_as",                   Shown,  false, &F::SaveAs1Click},
    {"N4",                     "Game1",           "-",                            "",       0,   "",                                    Shown,  false, nullptr},
    {"Exit1",                  "Game1",           "E&xit",                        "",       25,  "game_menu#exit",                      Shown,  false, &F::Exit1Click},
    {"Escape1",                "Game1",           "Escape",                       "Esc",    0,   "",                                    Hidden, false, &F::Escape1Click},
    {"Edit1",                  "",                "&Edit",                        "",       0,   "",                                    Shown,  false, nullptr},
    {"Undomove1",              "Edit1",           "&Undo move",                   "BkSp",   30,  "edit_menu#undo",                      Shown,  false, &F::Undomove1Click},
    {"Redomove1",              "Edit1",           "&Redo move",                   "Ctrl+Y", 32,  "edit_menu#redo",                      Shown,  false, &F::Redomove1Click},
    {"Copy1",                  "Edit1",           "&Copy",                        "Ctrl+C", 31,  "edit_menu#copy",                      Shown,  false, &F::Copy1Click},
    {"Moves1",                 "",                "&Moves",                       "",       0,   "",                                    Hidden, false, nullptr},
    {"Left1",                  "Moves1",          "Left",                         "Left",   0,   "",                                    Shown,  false, &F::Left1Click},
    {"Right1",                 "Moves1",          "Right",                        "Right",  0,   "",                                    Shown,  false, &F::Right1Click},
    {"Up1",                    "Moves1",          "Up",                           "Up",     0,   "",                                    Shown,  false, &F::Up1Click},
    {"Down1",                  "Moves1",          "Down",                         "Down",   0,   "",                                    Shown,  false, &F::Down1Click},
    {"LeftUp1",                "Moves1",          "Left-Up",                      "Home",   0,   "",                                    Shown,  false, &F::LeftUp1Click},
    {"RightUp1",               "Moves1",          "Right-Up",                     "PgUp",   0,   "",                                    Shown,  false, &F::RightUp1Click},
    {"LeftDown1",              "Moves1",          "Left-Down",                    "End",    0,   "",                                    Shown,  false, &F::LeftDown1Click},
    {"RightDown1",             "Moves1",          "Right-Down",                   "PgDn",   0,   "",                                    Shown,  false, &F::RightDown1Click},
    {"Placestone1",            "Moves1",          "Place stone",                  "Enter",  0,   "",                                    Shown,  false, &F::Placestone1Click},
    {"Placestone2",            "Moves1",          "Place stone",                  "Space",  0,   "",                                    Shown,  false, &F::Placestone1Click},
    {"Option1",                "",                "&Options",                     "",       0,   "",                                    Shown,  false, nullptr},
    {"Game2",                  "Option1",         "&Game",                        "",       0,   "",                                    Shown,  false, nullptr},
    {"Skill1",                 "Game2",           "&Skill",                       "",       0,   "",                                    Shown,  false, nullptr},
    {"Beginner1",              "Skill1",          "&Beginner",                    "",       40,  "options_game#beginner",               Shown,  false, &F::_NotYetImplemented},
    {"Intermediate1",          "Skill1",          "&Intermediate",                "",       41,  "options_game#intermediate",           Shown,  false, &F::_NotYetImplemented},
    {"Expert1",                "Skill1",          "&Expert",                      "",       42,  "options_game#expert",                 Shown,  false, &F::_NotYetImplemented},
    {"Master1",                "Skill1",          "&Master",                      "",       43,  "options_game#master",                 Shown,  true,  nullptr},
    {"Gridsize1",              "Game2",           "&Grid size",                   "",       0,   "",                                    Shown,  false, &F::Gridsize1Click},
    {"Original1",              "Gridsize1",       "&Original",                    "",       50,  "options_game#original",               Shown,  false, &F::Original1Click},
    {"Largest1",               "Gridsize1",       "&Largest",                     "",       51,  "options_game#largest",                Shown,  false, &F::Largest1Click},
    {"Medium1",                "Gridsize1",       "&Medium",                      "",       52,  "options_game#medium",                 Shown,  false, &F::Medium1Click},
    {"Smallest1",              "Gridsize1",       "&Smallest",                    "",       53,  "options_game#smallest",               Shown,  false, &F::Smallest1Click},
    {"Custom1",                "Gridsize1",       "&Custom...",                   "",       54,  "options_game#custom",                 Shown,  false, &F::Custom1Click},
    {"Whostarts1",             "Game2",           "&Who starts?",                 "",       0,   "",                                    Shown,  false, &F::Whostarts1Click},
    {"Human1",                 "Whostarts1",      "&Human",                       "",       60,  "options_game#human",                  Shown,  false, &F::Human1Click},
    {"Computer1",              "Whostarts1",      "&Computer",                    "",       61,  "options_game#computer",               Shown,  false, &F::Computer1Click},
    {"N7",                     "Game2",           "-",                            "",       0,   "",                                    Shown,  false, nullptr},
    {"Opponentprogram1",       "Game2",           "&Opponent program...",         "",       62,  "opponent_program",                    Shown,  false, &F::Opponentprogram1Click},
    {"Opponentsthinking1",     "Game2",           "Opponent's &thinking...",      "",       63,  "opponent_thinking",                   Shown,  false, &F::Opponentsthinking1Click},
    {"Interface1",             "Option1",         "&Interface",                   "",       0,   "",                                    Shown,  false, &F::Interface1Click},
    {"Computersdelay1",        "Interface1",      "Computer's &delay",            "",       71,  "options_interface#delay",             Shown,  false, &F::Computersdelay1Click},
    {"Movelist1",              "Interface1",      "&Move list",                   "",       72,  "options_interface#move_list",         Shown,  false, &F::Movelist1Click},
    {"Stones1",                "Interface1",      "&Stones",                      "",       0,   "",                                    Shown,  false, nullptr},
    {"Marklaststone1",         "Stones1",         "&Mark last stone",             "",       120, "options_interface#mark_last_stone",   Shown,  false, &F::Marklaststone1Click},
    {"Humanizestones1",        "Stones1",         "&Humanize stones",             "",       121, "options_interface#humanize_stones",   Shown,  false, &F::Humanizestones1Click},
    {"Bangtheboard1",          "Stones1",         "&Bang the board!",             "",       122, "options_interface#bang_the_board",    Shown,  false, &F::BangtheBoard1Click},
    {"Straightenstones1",      "Stones1",         "&Straighten stones",           "",       123, "options_interface#straighten_stones", Shown,  false, &F::Straightenstones1Click},
    {"Showmovenumbers1",       "Stones1",         "Show move &numbers",           "",       124, "options_interface#show_move_numbers", Shown,  false, &F::Showmovenumbers1Click},
    {"Colors1",                "Interface1",      "&Colors",                      "",       0,   "",                                    Shown,  false, nullptr},
    {"Default1",               "Colors1",         "&Default",                     "",       80,  "options_interface#default_colors",    Shown,  false, &F::Default1Click},
    {"N3",                     "Colors1",         "-",                            "",       0,   "",                                    Shown,  false, nullptr},
    {"Gridlines1",             "Colors1",         "&Grid lines...",               "",       81,  "options_interface#grid_lines",        Shown,  false, &F::Gridlines1Click},
    {"Blackstones1",           "Colors1",         "'&Black' stones...",           "",       82,  "options_interface#black_stones",      Shown,  false, &F::Blackstones1Click},
    {"Whitestones1",           "Colors1",         "'&White' stones...",           "",       83,  "options_interface#white_stones",      Shown,  false, &F::Whitestones1Click},
    {"Winnersmarks1",          "Colors1",         "Wi&nner's marks...",           "",       84,  "options_interface#winners_marks",     Shown,  false, &F::Winnersmarks1Click},
    {"Board1",                 "Colors1",         "B&oard...",                    "",       85,  "options_interface#board_color",       Shown,  false, &F::Board1Click},
    {"Lineswidth1",            "Interface1",      "&Lines width...",              "",       0,   "",                                    Hidden, false, &F::Lineswidth1Click},
    {"Showcoordinates1",       "Interface1",      "Show c&oordinates",            "",       73,  "options_interface#show_coordinates",  Shown,  false, &F::Showcoordinates1Click},
    {"WhatEsckeydoes1",        "Interface1",      "&What Esc key does?",          "",       0,   "",                                    Shown,  false, &F::WhatEsckeydoes1Click},
    {"Exits1",                 "WhatEsckeydoes1", "E&xits",                       "",       90,  "options_interface#esc_exits",         Shown,  false, &F::Exits1Click},
    {"Minimizes1",             "WhatEsckeydoes1", "Mi&nimizes",                   "",       91,  "options_interface#esc_minimizes",     Shown,  false, &F::Minimizes1Click},
    {"Nothing1",               "WhatEsckeydoes1", "N&othing",                     "",       92,  "options_interface#esc_nothing",       Shown,  false, &F::Nothing1Click},
    {"N6",                     "Option1",         "-",                            "",       0,   "",                                    Shown,  false, nullptr},
    {"RegisterQTXextension1",  "Option1",         "Register QTX &extension...",   "",       100, "register_extension",                  Shown,  false, &F::RegisterQTXExtension1Click},
    {"Help1",                  "",                "&Help",                        "",       0,   "",                                    Shown,  false, nullptr},
    {"Contents1",              "Help1",           "&Contents",                    "F1",     110, "help_menu#contents",                  Shown,  false, &F::Contents1Click},
    {"Rulesofthegame1",        "Help1",           "Rules of the &game",           "",       111, "help_menu#rules",                     Shown,  false, &F::Rulesofthegame1Click},
    {"Howtoplay1",             "Help1",           "&How to play?",                "",       112, "help_menu#how_to_play",               Shown,  false, &F::Howtoplay1Click},
    {"N2",                     "Help1",           "-",                            "",       0,   "",                                    Shown,  false, nullptr},
    {"License1",               "Help1",           "&License...",                  "",       113, "help_menu#license",                   Shown,  false, &F::License1Click},
    {"About1",                 "Help1",           "&About...",                    "",       114, "help_menu#about",                     Shown,  false, &F::About1Click},
};
// clang-format on

}  // namespace

// Hands out a view of the same rows that BuildMenu reads, in the same order, without copying them.
// The span takes its length from the array, so an added row is counted with no other change. The
// array has static storage, so the view stays valid for the whole run, and its rows are constant:
// a caller cannot change an item through it, only look up what the item started with.
std::span<const CommandRow> CommandTable() {
    return Rows;
}

namespace {

// The grid-size items' captions name the sizes by words only; a screen reader also says the size.
std::string DescriptionOf(std::string_view name) {
    // Keyed by the row's Name, not its caption, and built once because it is static. The names
    // must match the Rows table letter for letter: after a rename there, the lookup finds nothing
    // and the item silently loses its description. The sizes are written out here, not read from
    // the click handlers, so a change to a preset's size has to be made here as well. Custom1 has
    // no entry, as it stands for no fixed size.
    static const struct {
        std::string_view Name;
        int Size;
    } sizes[] = {{"Original1", 19}, {"Largest1", 21}, {"Medium1", 13}, {"Smallest1", 5}};
    // A plain search that stops at the first match, which is enough for so short a list. "Medium1"
    // passes over two entries, matches the third and gives "13 by 13"; "Custom1" matches none and
    // falls through.
    for (const auto& s : sizes)
        if (s.Name == name) return std::to_string(s.Size) + " by " + std::to_string(s.Size);
    // An empty text is the normal result, not an error: BuildMenu asks for every row, and only the
    // grid-size presets have something to add to their caption.
    return {};
}

}  // namespace

// Turns the flat table into the menu tree in one pass: each row becomes an item, is filled in
// completely, and is then hung under the parent found by name among the items already added. It
// does not empty the menu first, so it is meant to run once on a fresh one; a second run would add
// the rows again. The items' click functions keep a reference to `form`, so the form must live at
// least as long as any item that can still be clicked.
void BuildMenu(MainMenu& menu, TFormMain& form) {
    // Table order matters twice. A parent has to be added before the rows that name it, and
    // siblings are added in the order of their rows, so moving a row moves its item within its
    // menu. Children need not follow their parent directly: N5 belongs to Game1 but comes after
    // the rows of Review1.
    for (const CommandRow& row : Rows) {
        // The item belongs to this pass of the loop until Add takes it over at the end.
        auto item = std::make_unique<MenuItem>();
        // The name is what a later row's Parent is looked up by, so it must be set before the item
        // joins the menu, and it must be unique in the table. Captions would not do as keys: Game1
        // and Game2 both read "&Game", and both have children.
        item->Name = row.Name;
        // The caption goes in as written, with its "&" marks; "-" is the caption of the rows that
        // only divide a menu, and these have no handler, shortcut or help topic.
        item->Caption = row.Caption;
        // A row has room for one shortcut, so a command with two keys takes two rows: Placestone1
        // has Enter, Placestone2 has Space, and both name the same handler.
        item->ShortCut = row.ShortCut;
        // Number and topic go together in the table: a row with context 0 has an empty topic, and
        // a row with another number has one. No two rows share a number other than 0, and a new
        // row should keep to that.
        item->HelpContext = row.HelpContext;
        item->HelpTopic = row.HelpTopic;
        item->Visible = row.Visible;
        // Only the starting state, and true for Master1 alone. Marks that depend on the user's
        // options are not in the table and have to be set on the items after the menu is built.
        item->Checked = row.Checked;
        // A row without a handler leaves OnClick unset; that holds for most submenu heads, the
        // dividers and Master1. The lambda keeps the form by reference and its own copy of the
        // member pointer. The brackets in (form.*h)() are needed, because a call binds more
        // tightly than .* does. A handler is not limited to end items: Gridsize1 has children and
        // a handler of its own.
        if (row.Handler) item->OnClick = [&form, h = row.Handler] { (form.*h)(); };
        item->Description = DescriptionOf(row.Name);
        // An empty Parent means the top level: the test reads the first character, which is the
        // closing zero for "", so Parent must be an empty string there and never a null pointer.
        // Otherwise the search finds an item from an earlier row: Skill1 goes under Game2, which
        // itself went under Option1 two rows before it was needed.
        MenuItem* parent = *row.Parent ? menu.Find(row.Parent) : &menu.Root();
        // A misspelt Parent shows up here just like a row placed too early, so check the spelling
        // as well as the order. The check is compiled out when NDEBUG is defined, so a changed
        // table should be run once in a debug build.
        assert(parent && "a parent row comes before its children");
        // Ownership passes to the parent and `item` is empty from here on, which is why each
        // property is set above this line.
        parent->Add(std::move(item));
    }
}

}  // namespace quintrix
