#pragma once
// The way from power-on into level 0, which every program check that starts a
// new game from the title takes: Start at frame 100 skips the intro, Start at
// 130 on the title menu starts a new game, whose opening scenes play to their
// end, and A on level 0's entry screen, in the first frame it takes one,
// begins the level; level 0's set-up (27:40C6) then first runs in the frame
// kLevelSetUpFrame names. Checks count their later presses and the frames of
// their savestates from that frame, so that a longer or shorter way in
// changes this file alone.

#include <initializer_list>
#include <sstream>
#include <string>

// A number of frames on each model.
struct PerModelFrames {
  int nqv;
  int kqv;
  int of(bool colour) const { return colour ? kqv : nqv; }
};

// On the monochrome model the start-up first asks for a Super Quorvel adapter
// (two packets and two waits of about four frames each), so everything after
// it comes this many frames later than the colour model's figures alone would
// put it.
inline constexpr int kNqvAdapterDetectionFrames = 8;

// `frame`, counted from power-on on the colour model's timeline, on the model
// the run takes.
inline int from_power_on(bool colour, int frame) { return colour ? frame : frame + kNqvAdapterDetectionFrames; }

// A two-frame press of `buttons` ("S", "UA") at `frame`.
struct Press {
  int frame;
  const char* buttons;
};

// Presses at frames counted from power-on as from_power_on counts them.
inline std::string presses_from_power_on(bool colour, std::initializer_list<Press> presses) {
  std::string script;
  for (const Press& press : presses) {
    if (!script.empty()) script += ',';
    script += std::to_string(from_power_on(colour, press.frame)) + ":" + press.buttons + ":2";
  }
  return script;
}

// The title's presses: Start at 100 and 130.
inline std::string title_presses_into_level(bool colour) { return presses_from_power_on(colour, {{100, "S"}, {130, "S"}}); }

// The frame (counted from 0 at power-on) in which A is pressed, for two
// frames, on level 0's entry screen: the first in which the screen takes it,
// 30 frames after its fade-in (from a first run).
inline constexpr PerModelFrames kEntryScreenPressFrame = {5997 + kNqvAdapterDetectionFrames, 6029};

// The frame (counted from 0 at power-on) in which level 0's set-up first
// runs, per model; a program check asserts it.
inline constexpr PerModelFrames kLevelSetUpFrame = {6015 + kNqvAdapterDetectionFrames, 6061};

// How much later the entry screen, left by A in the first frame it takes one,
// sets a level up than a start without it did (from first runs).
inline constexpr PerModelFrames kEntryScreenDelay = {26, 33};

// The way in's own presses: the title's and A on the entry screen, as one
// input script from power-on; `prefix` goes before every frame number.
inline std::string way_in_presses(bool colour, const std::string& prefix = "") {
  std::string script;
  std::istringstream title(title_presses_into_level(colour));
  for (std::string entry; std::getline(title, entry, ',');) script += (script.empty() ? "" : ",") + prefix + entry;
  return script + "," + prefix + std::to_string(kEntryScreenPressFrame.of(colour)) + ":A:2";
}

inline int level_set_up_frame(bool colour) { return kLevelSetUpFrame.of(colour); }

// The frame `frames` after the level's set-up frame.
inline int frame_after_level_set_up(bool colour, int frames) { return level_set_up_frame(colour) + frames; }

// The way in's presses and then `later` ("303:S:2,363:T:2", frames counted
// from the level's set-up frame), as one input script from power-on; `prefix`
// goes before every frame number ("F" for the differential runner's syntax).
inline std::string presses_into_level(bool colour, const std::string& later = "", const std::string& prefix = "") {
  std::string script = way_in_presses(colour, prefix);
  std::istringstream entries(later);
  for (std::string entry; std::getline(entries, entry, ',');) {
    const size_t colon = entry.find(':');
    script += "," + prefix + std::to_string(frame_after_level_set_up(colour, std::stoi(entry.substr(0, colon)))) +
              entry.substr(colon);
  }
  return script;
}
