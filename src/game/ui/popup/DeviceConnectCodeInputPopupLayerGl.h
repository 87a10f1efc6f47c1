// The code from the old device: the player types it into the code box, OK asks the game server whose
// account it is, the confirmation shows that account, and its OK ties this device to it (the found
// user id is stored and the game goes back to login). The global and the Korean free editions' windows
// are one body; only the link request differs.
#pragma once

#include <string>

#include "game/ui/popup/PopupLayer.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

class GCInfo;
class GlOptionLinkAssignHandler;
class GlOptionLinkUserHandler;
class KrFreeOptionLinkAssignHandler;

template <class LinkRequest>
class DeviceConnectCodeInputPopupLayer : public PopupLayer, public GCEditBoxLayerDelegate {
public:
    static constexpr int kRow = 7009;

    using PopupLayer::init;
    bool init() override;

    void menuInputCallback(engine::Ref* sender);
    void menuOkCallback(engine::Ref* sender);
    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;
    void sendDataCodeFind(const std::string& code);
    void onRecvDataCodeFind(GlOptionLinkUserHandler* request);
    void userLoadCheck(const std::string& userId, const std::string& nickname, int level);
    void userLoadCheckYes();
    void userLoadCheckNo();
    void sendDataLinkUserAssign(const std::string& userId, const std::string& code);
    void onRecvDataLinkUserAssign(LinkRequest* request);

    engine::MenuItem* getCodeBox() const { return _codeBox; }
    engine::MenuItem* getOkItem() const { return _okItem; }
    engine::Label* getCodeLabel() const { return _codeLabel; }
    engine::Label* getHintLabel() const { return _hintLabel; }
    const std::string& getUserId() const { return _userId; }

private:
    GCInfo* _gcInfo = nullptr;
    engine::MenuItem* _codeBox = nullptr;
    engine::MenuItem* _okItem = nullptr;
    engine::Label* _codeLabel = nullptr;
    engine::Label* _hintLabel = nullptr;
    std::string _userId;
};

// The global edition's window: links with "214_linkage_assign.php".
class DeviceConnectCodeInputPopupLayerGl
    : public DeviceConnectCodeInputPopupLayer<GlOptionLinkAssignHandler> {
public:
    static DeviceConnectCodeInputPopupLayerGl* create();
};

// The Korean free edition's window: links with "314_linkage_assign.php".
class DeviceConnectCodeInputPopupLayerKrFree
    : public DeviceConnectCodeInputPopupLayer<KrFreeOptionLinkAssignHandler> {
public:
    static DeviceConnectCodeInputPopupLayerKrFree* create();
};
