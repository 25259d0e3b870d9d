#pragma once
// The kill test: writers of a league killed at random moments, the league checked after
// each kill and play carried on from what the kill left.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace killtest {

struct Options {
    int kills = 50;
    uint64_t seed = 1;
    int teams = 32;
    std::filesystem::path work;  // the league folders are made here
    std::filesystem::path bin;   // simseason and leaguecheck lie here
};

struct Tally {
    int kills = 0;  // writers that SIGKILL stopped mid-run
    int simseasonKills = 0;
    int seasonCloseKills = 0;  // tally's season records and archive copies
    int newSeasonKills = 0;    // retire's new-season write
    int scheduleKills = 0;     // the schedule writer
    int restoreKills = 0;      // the manager's restore of the league's backup
    int runs = 0;              // writer runs, killed or not
    int recoveries = 0;        // checks that found an interrupted change to finish
    int seasons = 0;           // championships reached
    int gamesPrinted = 0;      // games simseason printed (and so had saved)
    int inconsistent = 0;      // checks with a finding
    int leftovers = 0;         // findings of files an interrupted change left
    int lostGames = 0;         // printed games the schedule does not hold
    int tornRestores = 0;      // restores that left files of both times
    bool passed() const {
        return inconsistent == 0 && leftovers == 0 && lostGames == 0 && tornRestores == 0;
    }
};

// Runs until `options.kills` writers have been killed. `say` gets a line for every
// finding and a progress line now and then.
Tally runKillTest(const Options& options, const std::function<void(const std::string&)>& say);

// The closing lines of a run: the figures and the verdict.
std::string describe(const Tally& tally);

}  // namespace killtest
