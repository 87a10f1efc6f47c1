// The franchise chat and the join-request popup with the reply router's members recorded in SeamLog
// instead of run, made without their own first request, for the router's own tests.
#pragma once

#include <json/json.h>

#include "franchise/FranChiseAccept.h"
#include "franchise/FranChiseMessage.h"
#include "support/SeamLog.h"

class RecordingFranChiseMessage : public FranChiseMessage {
public:
    static RecordingFranChiseMessage* create() {
        auto* chat = new RecordingFranChiseMessage();
        if (!chat->start()) {
            delete chat;
            return nullptr;
        }
        chat->autorelease();
        return chat;
    }
    void startPollingWithSendMsg() override {
        replyseam::note("FranChiseMessage", "startPollingWithSendMsg");
    }
    void setJsonData(const Json::Value& reply) override {
        replyseam::note("FranChiseMessage", "setJsonData", reply);
    }
};

class RecordingFranChiseAccept : public FranChiseAccept {
public:
    static RecordingFranChiseAccept* create() {
        auto* popup = new RecordingFranChiseAccept();
        if (!popup->start("b", 0, nullptr)) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    void setJsonData(const Json::Value& reply) override {
        replyseam::note("FranChiseAccept", "setJsonData", reply);
    }
    void completeAcceptAndReject() override { replyseam::note("FranChiseAccept", "completeAcceptAndReject"); }
    void close() override {
        replyseam::note("FranChiseAccept", "close");
        FranChiseAccept::close();
    }
};
