// The play runner: runs a script's steps against the running game, one call a frame, and writes the
// summary of the play.
#pragma once

#include <json/json.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "test/PlayScript.h"

class PlayRunner {
public:
    PlayRunner(std::vector<play::Step> steps, std::string shotsDir);

    // Called before each frame the director runs (frame is its number, dt its virtual seconds).
    void frame(long frame, double dt);
    bool isDone() const { return _done; }
    // The play is a road into the shop (the default play): ending without the shop ready fails it.
    void requireShop() { _shopRequired = true; }
    // Another road the play may take: at a window the road being played has no section for (a
    // `window` step and the steps up to the next), the road that has one for it goes on from that
    // section. Each road keeps its place, so none plays a section twice; the play ends at the end
    // of the road it is on.
    void addRoad(const std::vector<play::Step>& road);
    // 0 when every step ran, 1 when one failed, a write of the game failed or the summary could not
    // be written.
    int exitCode() const { return _failed || _summaryLost || _failedWrites > 0 ? 1 : 0; }
    // The play was cut short by the signal of that name (the summary says so).
    void interrupt(const std::string& signal) { _interruptedBy = signal; }
    // The run ended before the play's last step, by what is named ("--frames", "the game's exit"):
    // the result is "cut by" it.
    void cut(const std::string& by) { _cutBy = by; }
    // The names of the files the play may write into its shots folder: each screenshot of its
    // steps (and of the known player's road it may follow), the failure's screenshot wherever it
    // comes, summary.json; none without a shots folder.
    std::vector<std::string> filesInShots() const;
    // Writes summary.json into the shots folder, or without one prints the summary; once the game has
    // written what it keeps, so the writes that failed (FileUtils' record) are in it.
    void finish(long frames);
    // The play's last line on the terminal: the result, the step reached, the shop-ready time and
    // where the shots, the summary and the log are.
    void printResult() const;

private:
    bool runStep(const play::Step& step, std::string* why);
    // At a window step: the section of the window on screen, the first of the road from here on,
    // else of another road that the road has none for; false while none is on screen or a request
    // is in flight.
    bool chooseSection(std::string* why);
    size_t roadOf(size_t index) const;
    size_t roadBegin(size_t road) const { return road ? _roadEnds[road - 1] : 0; }
    // Whether the road has a section for the window of the step.
    bool roadHasWindow(size_t road, const play::Step& window) const;
    // The step reached: the failed or unfinished one, else the last of the road; null with none.
    const play::Step* reached() const;
    bool drag(const play::Step& step, std::string* why);
    void fail(const play::Step& step, const std::string& why);
    // False with the reason when the shot cannot be written.
    bool screenshot(const play::Step& step, const std::string& name, std::string* why);
    // "line N" of the step, with its script's name when the play joins several.
    std::string lineOf(const play::Step& step) const;
    // "done", "failed", "interrupted" or "cut by ...", as the summary and the result line say it.
    std::string result() const;
    Json::Value player() const;
    Json::Value areas() const;

    std::vector<play::Step> _steps;
    std::string _shotsDir;
    std::vector<size_t> _roadEnds;  // the roads in _steps one after another: where each ends
    std::vector<size_t> _roadAt;    // where each road was left (its start when never played)
    size_t _road = 0;               // the road being played
    size_t _index = 0;
    double _virtual = 0;
    double _stepStart = 0;
    bool _stepBegun = false;
    int _touchState = 0;
    engine::Vec2 _touchPoint;
    engine::Vec2 _dragEnd;
    bool _done = false;
    bool _failed = false;
    bool _shopRequired = false;
    bool _summaryLost = false;
    size_t _failedWrites = 0;       // writes of the game into its writable folder that failed
    std::string _firstFailedWrite;  // "PATH: WHY" of the first
    std::string _failure;
    std::string _interruptedBy;
    std::string _cutBy;
    long _readyFrame = -1;
    double _readyWall = -1;
    Json::Value _readyPlayer;
    std::vector<std::string> _shots;
    Json::Value _shotViews{Json::objectValue};  // file name -> what the shot shows
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};
