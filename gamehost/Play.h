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
    // The name of the script a play of one script plays, for its result line.
    void nameScript(const std::string& name) { _scriptName = name; }
    // The play failed before its first step, for the reason given (the game never launched): the
    // result is "failed" at no step.
    void failBeforeStart(const std::string& why);
    // The play was ended by the stop signal (its number): the result is "interrupted".
    void interrupt(int signal) { _stopSignal = signal; }
    // The run ended before the play's last step, by what is named ("--frames", "the game's exit"):
    // the result is "cut by" it.
    void cut(const std::string& by) { _cutBy = by; }
    // The last frame could not be written to the file --screenshot named: a write of the play that
    // failed.
    void lastFrameNotWritten(const std::string& path) { _lastFrameNotWritten = path; }
    // The window the play was to open on could not be shown ("window refused"), or its display went
    // away ("display lost"): the result says it.
    void windowEnded(const std::string& how) { _windowEnded = how; }
    // As the result says it: 0 when it is done, 128 + the signal's number when interrupted, else 1.
    int exitCode() const;
    // The names of the files the play may write into its shots folder: each screenshot of its
    // steps (and of the known player's road it may follow), the failure's screenshot wherever it
    // comes, summary.json; none without a shots folder.
    std::vector<std::string> filesInShots() const;
    // Writes summary.json into the shots folder, or without one prints the summary; once the game has
    // written what it keeps, so the writes that failed (FileUtils' record) are in it.
    void finish(long frames);
    // The play's last line on the terminal: the result, the step reached, the writes that failed, the
    // shop-ready time and where the shots, the summary and the log are. A terminal that does not take
    // it (one closed) is said in the summary, written again for it.
    void printResult();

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
    // The step reached: the failed or unfinished one, else the last of the road; null with none or
    // before the start.
    const play::Step* reached() const;
    bool drag(const play::Step& step, std::string* why);
    void fail(const play::Step& step, const std::string& why);
    // False with the reason when the shot cannot be written.
    bool screenshot(const play::Step& step, const std::string& name, std::string* why);
    // "line N" of the step, with its script's name when the play joins several.
    std::string lineOf(const play::Step& step) const;
    // How the play ended, the first that holds: interrupted, failed, cut by ..., writes failed (of
    // the game, the summary's or the last frame's), the window's end, else done; as the summary and
    // the result line say it, in their first words.
    std::string result() const;
    bool writesFailed() const;
    // The summary into the shots folder; false with the line saying why when it cannot be written.
    bool writeSummary();
    // What the terminal did not take: a reader that went away, a terminal closed, a stop that
    // dropped what a full one did not take.
    static bool outputLost();
    Json::Value player() const;
    Json::Value areas() const;

    std::vector<play::Step> _steps;
    std::string _shotsDir;
    std::string _scriptName;
    int _shotDigits = 2;            // of the shots' numbers, for the most shots the roads may take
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
    bool _failedBeforeStart = false;
    bool _shopRequired = false;
    bool _summaryLost = false;
    Json::Value _summary;
    size_t _failedWrites = 0;       // writes of the game into its writable folder that failed
    std::string _firstFailedWrite;  // "PATH: WHY" of the first
    std::string _failure;
    int _stopSignal = 0;
    std::string _cutBy;
    std::string _lastFrameNotWritten;
    std::string _windowEnded;
    long _readyFrame = -1;
    double _readyWall = -1;
    Json::Value _readyPlayer;
    std::vector<std::string> _shots;
    Json::Value _shotViews{Json::objectValue};  // file name -> what the shot shows
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};
