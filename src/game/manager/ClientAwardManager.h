// The awards whose actions only the client sees: which of them are still open, and the report of
// one to the server, announced through the award manager once the server accepts it.
#pragma once

#include <map>

#include "engine/Ref.h"
#include "engine/Singleton.h"

class RequestHandler;

class ClientAwardManager : public engine::Ref, public engine::Singleton<ClientAwardManager> {
    friend class engine::Singleton<ClientAwardManager>;

public:
    // Marks every client award of the static data completed.
    virtual bool init();
    // Every known number completed again.
    void clear();
    // A number not yet known is entered as open.
    bool isCompleted(int no);
    void setCompletedForInit(int no, bool completed);
    // Nothing once completed; a change to completed announces step 1 of the award.
    void setCompleted(int no, bool completed);
    void sendDataAwardComplete(int no);
    void onRecvDataAwardComplete(RequestHandler* handler);

private:
    ClientAwardManager() = default;
    std::map<int, bool> _completed;
};
