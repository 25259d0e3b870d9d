#pragma once
// "The KRO Manager": one column of buttons that start the suite and the side programs and
// open the manager's own windows.
#include <QWidget>
#include <deque>
#include <functional>

namespace steward {

class MainWindow : public QWidget {
public:
    MainWindow();

private:
    // Starts file unless a window matching pattern runs; then brings that window forward.
    void runOnce(const char* pattern, const char* file);
    void runGame();
    void toggleKeypad();
    void about();
    // Runs the action of a pressed button, or queues it while another one runs.
    void run(const std::function<void(MainWindow&)>& action);
    bool busy_ = false;
    std::deque<std::function<void(MainWindow&)>> pressed_;
};

// Rebuilds "database.dat" in the working directory; shows "There are no files in C:\KRO!"
// and answers false when the folder is empty. Another failure is shown as well.
bool refreshLeagueList();

}  // namespace steward
