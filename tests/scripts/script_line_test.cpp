/*
 * Runs single script lines through ExecuteScriptLine against the shared world and a fake host, and
 * checks what each command word changes and when it shows an "Internal Scripting error" box. The
 * fixture stores the line in w.Script.Line before each run. It counts error boxes before and
 * after, so a case passes only with exactly the expected number of reports. The variables X, Y, V,
 * S and T keep their values between runs, so a test can set one with a line and use it in the
 * next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/world_state.h"
#include "scripts/script_runner.h"
#include "support/harness.h"

namespace orch::test {
namespace {

class ScriptLineTest : public ::testing::Test {
 protected:
  // ExecuteScriptLine takes no argument, so the line has to be in world state before the call.
  void Run(const std::string& line) {
    w.Script.Line = line;
    ExecuteScriptLine();
  }
  // Number of scripting error reports shown so far.
  int Reports() {
    int n = 0;
    // Only boxes with this title count, so S_MSG boxes are ignored. The box list is never cleared
    // here, which is why callers compare against an earlier count.
    for (const RecordedBox& box : h.fake().boxes) n += box.title == "Internal Scripting error" ? 1 : 0;
    return n;
  }
  void SetVariables(int16_t x, int16_t y, int16_t v) {
    w.Script.X = x;
    w.Script.Y = y;
    w.Script.V = v;
  }

  Harness h;
  // h is declared before w, so the harness is built before the reference to World() is taken.
  WorldState& w = World();
};

TEST_F(ScriptLineTest, NumberCommandsReadTheirArgument) {
  struct Case {
    const char* line;
    int16_t x, y, v;
    bool report;
  };
  // Arguments round half to even (2.5 gives 2, 3.5 gives 4). Text that is not a number gives 0
  // with no report. A value outside -32768..32767 reports and leaves the variable as it was. The
  // command is the first five characters, so "SET_X5" reads 5, while "SETX 5" and "HELLO 5" match
  // nothing and do not report.
  const Case cases[] = {
      {"set_x 7", 7, 1, 1, false},
      {" SET_X 7", 1, 1, 1, false},  // the word must start in column 1
      {"SET_X 2.5", 2, 1, 1, false},
      {"SET_X 3.5", 4, 1, 1, false},
      {"SET_X abc", 0, 1, 1, false},
      {"SET_X 40000", 1, 1, 1, true},
      {"SET_X -32768", -32768, 1, 1, false},
      {"SET_X -32769", 1, 1, 1, true},
      {"SET_X 1E999", 1, 1, 1, true},
      {"SET_X5", 5, 1, 1, false},
      {"SET_X", 0, 1, 1, false},
      {"Set_X    9   ", 9, 1, 1, false},
      {"SET_Y -12", 1, -12, 1, false},
      {"SET_V &H30", 1, 1, 48, false},
      {"SET_V 1 2", 1, 1, 12, false},
      {"SETX 5", 1, 1, 1, false},
      {"HELLO 5", 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    // Each case starts from 1 so that a variable the line left alone can be told apart from one it
    // set.
    SetVariables(1, 1, 1);
    int before = Reports();
    Run(c.line);
    EXPECT_EQ(w.Script.X, c.x) << c.line;
    EXPECT_EQ(w.Script.Y, c.y) << c.line;
    EXPECT_EQ(w.Script.V, c.v) << c.line;
    EXPECT_EQ(Reports() - before, c.report ? 1 : 0) << c.line;
  }
}

TEST_F(ScriptLineTest, TextCommandsWriteTheNumberOfTheirArgument) {
  struct Case {
    const char* line;
    const char* s;
    const char* t;
  };
  // S and T get the number text of the argument in GeneralNumberText form. A non-number or a
  // missing argument gives "0", and 1E20 gives "1E+20".
  const Case cases[] = {
      {"SET_S hello", "0", ""},     {"SET_S 12", "12", ""},       {"SET_S 2.50", "2.5", ""},
      {"SET_T -3", "", "-3"},       {"set_s 1E20", "1E+20", ""},  {"SET_T 0.5", "", "0.5"},
      {"SET_S", "0", ""},
  };
  for (const Case& c : cases) {
    w.Script.S.clear();
    w.Script.T.clear();
    Run(c.line);
    EXPECT_EQ(w.Script.S, c.s) << c.line;
    EXPECT_EQ(w.Script.T, c.t) << c.line;
  }
  EXPECT_TRUE(h.fake().boxes.empty());
}

// The title comes from S, which the first line sets to "7". Trailing spaces are trimmed, and no
// space is needed after the command word.
TEST_F(ScriptLineTest, MessageTakesItsTitleFromS) {
  Run("SET_S 7");
  Run("S_MSG Hi");
  Run("s_msgHello there   ");
  ASSERT_EQ(h.fake().boxes.size(), 2u);
  EXPECT_EQ(h.fake().boxes[0].title, "7");
  EXPECT_EQ(h.fake().boxes[0].text, "Hi");
  EXPECT_EQ(h.fake().boxes[0].icon, BoxIcon::Information);
  EXPECT_EQ(h.fake().boxes[1].text, "Hello there");
}

TEST_F(ScriptLineTest, ErrorReportShowsTheLineAndEveryVariable) {
  SetVariables(3, 4, 5);
  w.Script.S = "a";
  w.Script.T = "2.5";
  Run("SET_X 40000");
  ASSERT_EQ(h.fake().boxes.size(), 1u);
  EXPECT_EQ(h.fake().boxes[0].title, "Internal Scripting error");
  EXPECT_EQ(h.fake().boxes[0].icon, BoxIcon::Critical);
  // Each line of the report ends in "\r". For "SET_X 40000" the length is 11 and the length minus
  // 5 is 11 - 5 = 6.
  EXPECT_EQ(h.fake().boxes[0].text,
            "Orchardia Scripting Error\r"
            "Current Variables:\r"
            "Whole Line: SET_X 40000\r"
            "Whole Line Length: 11\r"
            "Whole Line length -5: 6\r"
            "Command: SET_X\r"
            "Variable: 40000\r"
            "**********\r"
            "X: 3\r"
            "Y: 4\r"
            "V: 5\r"
            "S: a\r"
            "T: 2.5\r");
}

TEST_F(ScriptLineTest, ShortLinesReportTheWholeLineAsTheCommand) {
  SetVariables(0, -1, 48);
  Run("set_v 48 ");  // leaves the argument 48 behind
  // An empty line and "ab", both shorter than five characters, report. The empty line shows a
  // length of 0 - 5 = -5, and Variable still holds 48 from the set_v line.
  Run("");
  Run("ab");
  ASSERT_EQ(h.fake().boxes.size(), 2u);
  EXPECT_EQ(h.fake().boxes[0].text,
            "Orchardia Scripting Error\r"
            "Current Variables:\r"
            "Whole Line: \r"
            "Whole Line Length: 0\r"
            "Whole Line length -5: -5\r"
            "Command: \r"
            "Variable: 48\r"
            "**********\r"
            "X: 0\r"
            "Y: -1\r"
            "V: 48\r"
            "S: \r"
            "T: \r");
  EXPECT_NE(h.fake().boxes[1].text.find("Whole Line: ab\rWhole Line Length: 2\rWhole Line length -5: -3\r"
                                        "Command: ab\rVariable: 48\r"),
            std::string::npos);
  // The command of the last line run stays in w.Script.Command.
  EXPECT_EQ(w.Script.Command, "ab");
}

TEST_F(ScriptLineTest, ChangeBlockStaysInsideTheMap) {
  struct Case {
    int16_t x, y;
    bool inside;
  };
  // The corners 39,29 and 0,0 are the last cells inside; 40 and 30 are one past the edge. A cell
  // outside reports, leaves the map alone and does not set RedrawBackground.
  const Case cases[] = {{10, 4, true}, {0, 0, true}, {39, 29, true}, {40, 0, false}, {-1, 5, false}, {5, 30, false}};
  for (const Case& c : cases) {
    w.TileMap.Fill(0);
    w.RedrawBackground = kFalse;
    SetVariables(c.x, c.y, 48);
    int before = Reports();
    // C_BLK writes V into the tile at (X, Y) and ignores its argument.
    Run("C_BLK ignored");
    EXPECT_EQ(Reports() - before, c.inside ? 0 : 1) << c.x << "," << c.y;
    EXPECT_EQ(w.RedrawBackground, c.inside ? kTrue : kFalse) << c.x << "," << c.y;
    int changed = 0;
    for (int x = 0; x < MAP_COLUMNS; ++x) {
      for (int y = 0; y < MAP_ROWS; ++y) changed += w.TileMap(x, y) != 0 ? 1 : 0;
    }
    EXPECT_EQ(changed, c.inside ? 1 : 0) << c.x << "," << c.y;
    if (c.inside) {
      EXPECT_EQ(w.TileMap(c.x, c.y), 48);
    }
  }
}

TEST_F(ScriptLineTest, MovePointsAndLevelFailWithoutChangingAnything) {
  w.PlayerX = 32;
  w.PlayerY = 32;
  SetVariables(3, 4, 0);
  Run("M_FRT");
  // M_FRT places the player at 16 times X and Y, so (3, 4) gives (48, 64).
  EXPECT_EQ(w.PlayerX, 48);
  EXPECT_EQ(w.PlayerY, 64);
  SetVariables(5, 2048, 0);  // 16 x 2048 does not fit
  Run("M_FRT");
  EXPECT_EQ(w.PlayerX, 48);
  EXPECT_EQ(w.PlayerY, 64);
  EXPECT_EQ(Reports(), 1);

  // POINT adds V to Score; 32760 + 10 passes 32767, so the line reports and the score stays.
  w.Score = 32760;
  SetVariables(0, 0, 10);
  Run("POINT");
  EXPECT_EQ(w.Score, 32760);
  EXPECT_EQ(Reports(), 2);
  SetVariables(0, 0, -10);
  Run("point 500");  // the argument is ignored
  EXPECT_EQ(w.Score, 32750);

  w.LevelNumber = 4;
  SetVariables(0, 0, -32768);  // V - 1 does not fit
  // V - 1 with V at -32768 overflows, so LEVEL reports and LevelNumber stays 4.
  Run("LEVEL");
  EXPECT_EQ(w.LevelNumber, 4);
  EXPECT_EQ(Reports(), 3);
}

TEST_F(ScriptLineTest, HealthAddsVToEnergyAndChecksItsRange) {
  w.Energy = 100;
  SetVariables(0, 0, -30);
  // 100 - 30 leaves 70. Next, 70 + 32700 overflows and reports; then 70 + 1000 would give 1070 but
  // is capped at 500.
  Run("HELTH");
  EXPECT_EQ(w.Energy, 70);
  EXPECT_EQ(w.StatusMessage, "Perfectly Safe");
  SetVariables(0, 0, 32700);
  Run("HELTH");
  EXPECT_EQ(w.Energy, 70);
  EXPECT_EQ(Reports(), 1);
  SetVariables(0, 0, 1000);
  Run("HELTH");
  EXPECT_EQ(w.Energy, 500);  // capped as any energy change is
}

TEST_F(ScriptLineTest, SoundsStayInsideTheProgramDirectory) {
  Run("P_SND \\sound\\click.wav");
  Run("P_SND \\..\\..\\etc\\passwd");
  Run("P_SND /sound/../../x.wav");
  Run("P_SND ..");
  Run("P_SND \\sound\\..wav");  // a name that only begins with dots is fine
  // Any path piece that is exactly "..", with either kind of slash, is refused with a report; the
  // three refused lines give the 3 reports.
  EXPECT_EQ(h.fake().EffectPieces(), (std::vector<std::string>{"\\sound\\click.wav", "\\sound\\..wav"}));
  EXPECT_EQ(Reports(), 3);

  h.fake().settings["Play SFX"] = "0";
  Run("P_SND \\sound\\click.wav");
  // With "Play SFX" at "0" the sound is skipped silently: no effect is recorded and no report is
  // shown.
  EXPECT_EQ(h.fake().effects.size(), 2u);
  h.fake().settings["Play SFX"] = "maybe";  // the sound fails: the line reports it
  Run("P_SND \\sound\\click.wav");
  EXPECT_EQ(Reports(), 4);
}

TEST_F(ScriptLineTest, DoorsOpenByV) {
  w.TileMap(3, 3) = 48;
  w.LinkMap(3, 3) = 7;
  w.TileMap(4, 3) = 48;
  w.LinkMap(4, 3) = 8;
  SetVariables(0, 0, 7);
  // Only the door whose link number equals V opens, turning tile 48 into 49; the argument 8 plays
  // no part.
  Run("O_DOR 8");
  EXPECT_EQ(w.TileMap(3, 3), 49);
  EXPECT_EQ(w.TileMap(4, 3), 48);
  EXPECT_EQ(h.fake().EffectPieces(), std::vector<std::string>{"\\sound\\door.wav"});
}

TEST_F(ScriptLineTest, WaitLastsVSeconds) {
  h.fake().clock = 1000.0;
  SetVariables(0, 0, 2);
  Run("S_TIM");
  EXPECT_GE(h.fake().clock, 1002.0);
  EXPECT_LT(h.fake().clock, 1002.1);
  SetVariables(0, 0, -5);
  // A negative wait still yields once, and does not report.
  int yields = h.fake().yields;
  Run("S_TIM");
  EXPECT_EQ(h.fake().yields - yields, 1);
  EXPECT_TRUE(h.fake().boxes.empty());
}

// The time of day starts again at 0 after midnight. A wait begun at
// 86399.4 s counts from the rounded start, 86399, and ends at the first
// reading at or past start + V, allowing for the midnight in between.
TEST_F(ScriptLineTest, AWaitAcrossMidnightEndsStartPlusVSecondsAfterTheRoundedStart) {
  struct Case {
    double start;
    int16_t v;
    double end;  // the reading that ends the wait, within one step of the clock
  };
  // With a 0.1 s step the readings after 86399.4 are 86399.5, 86399.6 and so on. For V = 2 the
  // target is 86399 + 2 = 86401, which is 1 s after midnight, so the wait ends at the reading 1.0.
  const Case cases[] = {
      {86399.4, 2, 1.0},      // 86399 + 2 is 1 s after midnight
      {86399.4, 1, 0.0},      // the first reading after midnight
      {86399.6, 1, 1.0},      // the start rounds up to midnight itself
      {86399.4, 0, 86399.5},  // the first reading, before midnight
      {86399.4, -3, 86399.5},
  };
  const double step = 0.1;
  h.fake().secondsPerYield = step;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.v));
    int yields = 0;
    // Wrapping the clock at 86400 plays the part of midnight. The throw after 1000 yields turns a
    // wait that never ends into a test failure instead of a hang.
    h.fake().onYield = [this, &yields] {
      if (h.fake().clock >= 86400.0) h.fake().clock -= 86400.0;
      if (++yields > 1000) throw std::runtime_error("the wait does not end");
    };
    h.fake().clock = c.start;
    SetVariables(0, 0, c.v);
    Run("S_TIM");
    // The end must fall within one clock step of the expected reading, with 1e-6 allowed for
    // floating-point drift.
    EXPECT_GE(h.fake().clock, c.end - 1e-6);
    EXPECT_LT(h.fake().clock, c.end + step + 1e-6);
  }
  EXPECT_EQ(Reports(), 0);
}

}  // namespace
}  // namespace orch::test
