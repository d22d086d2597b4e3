#pragma once
// Network time for the daily ticket refill and the login bonus, on the my page and the
// between-stages scene. Each start of the component asks the time server (the setting
// "timeServer", UDP port "timeServerPort", 123 unless set) once. The exchange runs on the
// network's worker thread; the routine WaitForRequest polls it once per frame on the main
// thread, and everything after that (the application object's date, the store, the scene)
// happens on the main thread.
//
// When the answer is good it publishes the local date on AppManager, decides whether the
// free tickets are due (at 05:00 local time, or at once on a first answer before 05:00),
// refills them, moves the refill time on and advances the login bonus by one day.
// A failed query (no answer in time, a reply that is not a sound server answer, no time
// server setting) changes nothing and shows nothing; the device clock is never used.
//
// The my page's manager is reached by the messages "setTicket" and "setTicketStock" sent to
// the object named "SceneManager" (kept in GC_MyManager), so this class does not depend on
// the front end.
#include <memory>
#include <optional>
#include <string>

#include "core/NtpPacket.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/services/DateTime.h"
#include "engine/services/Network.h"

class NtpTimeManager : public eng::Component {
    ENG_COMPONENT(NtpTimeManager, eng::Component)
public:
    void start() override;
    void onApplicationQuit() override;

    // Starts the query and the routine that waits for it.
    void SyncDate();
    // Polls the query once per frame, then decodes the answer and calls getTicket.
    eng::Routine WaitForRequest();
    // The refill decision, the refill, the next refill time and the bonus step.
    void getTicket();
    // True when a refill is due; nothing when the stored refill time cannot be read.
    std::optional<bool> chkDateTime();
    void setTicket();
    void setGuiTicket();
    void setCuiTicket();
    void chkLogInBonus();
    // The network time now: ntpDate plus the game seconds since it was taken over.
    eng::CivilDateTime Date() const;

    eng::CivilDateTime ntpDate;        // the answer as local time, whole seconds
    float rcvAppDate = 0;              // game time when the answer was taken over
    eng::CivilDateTime ticketPayDate;  // next refill time, as read from or written to the store
    bool bThredEnd = false;            // the query failed
    eng::ObjRef GC_MyManager;          // "SceneManager" of the my page; empty elsewhere
    int addTicket = 5;
    float fAnswerWaitSeconds = 3.0f;   // bound on the wait for the answer

private:
    void failVisit(const std::string& why);
    void takeOver(double utcSeconds);
    void publishDate() const;
    void redrawMyPage();
    void storeNextPayDate();

    std::unique_ptr<eng::UdpRequest> request_;  // the pending exchange; dropping it cancels it
    ntp::Timestamp nonce_;                      // sent in the request, echoed by the server
    double ntpLocalSeconds_ = 0;                // ntpDate with its fraction of a second
};
