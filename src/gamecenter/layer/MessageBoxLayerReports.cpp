// The inbox's two reports to the window it sits in, after the server emptied it or cleared its marks.
#include "engine/Layer.h"
#include "gamecenter/layer/MessageBoxLayer.h"
#include "gamecenter/layer/MessageBoxLayerDelegate.h"
#include "gamecenter/layerUtil/GCListLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"

void MessageBoxLayer::clearList() {
    GCInfoListTab::clearList();
    if (delegate) delegate->completeMessageBoxRemoveListAll();
}

void MessageBoxLayer::clearNewMark() {
    for (engine::Node* item : listView->getItems())
        if (auto* row = dynamic_cast<GCListLayer*>(item)) row->setNew(false);
    if (delegate) delegate->completeMessageBoxRemoveNewMarkAll();
}
