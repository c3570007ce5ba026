#pragma once

#include <QList>
#include <QString>
#include <utility>

// Answers modal dialogs in place of a user, so that a test never waits on one.
//
// Off: dialogs are shown for real. On: every modal show takes the next queued answer; a show
// with none queued stops the program with a message naming the dialog, rather than waiting
// for a click that never comes. Auto (the start): On when the platform has no screen a user
// could see (offscreen, minimal) or once an answer is queued, else Off. Requests are recorded
// while the hook is on so that a test can check what was asked.
class TModalAnswerHookBase {
public:
    enum class Mode { Auto, On, Off };

    void setEnabled(bool on) { m_mode = on ? Mode::On : Mode::Off; }
    Mode mode() const { return m_mode; }
    bool isActive() const;

protected:
    bool hasQueued() const { return m_queued > 0; }
    [[noreturn]] static void failUnanswered(const QString& what);
    void resetMode() { m_mode = Mode::Auto; }
    int m_queued = 0;

private:
    Mode m_mode = Mode::Auto;
};

template <typename Answer, typename Request> class TModalAnswerHook : public TModalAnswerHookBase {
public:
    void setNextAnswer(const Answer& answer) {
        m_answers.append(answer);
        m_queued = int(m_answers.size());
    }
    // Back to Auto with nothing queued or recorded.
    void reset() {
        resetMode();
        m_answers.clear();
        m_requests.clear();
        m_queued = 0;
    }
    // Records a request made while the hook is on.
    void record(const Request& request) {
        if (isActive())
            m_requests.append(request);
    }
    // The next answer for a modal show; `what` names the dialog when there is none.
    Answer takeAnswer(const QString& what) {
        if (m_answers.isEmpty())
            failUnanswered(what);
        m_queued = int(m_answers.size()) - 1;
        return m_answers.takeFirst();
    }
    QList<Request> takeRequests() { return std::exchange(m_requests, {}); }
    int pendingAnswers() const { return int(m_answers.size()); }

private:
    QList<Answer> m_answers;
    QList<Request> m_requests;
};
