// The framework's transport: frames requests for the system, game and image servers, hands them
// to the engine's HTTP client and reads the answers.
#pragma once

#include <json/json.h>

#include <string>

#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "network/GameWire.h"

class GCHttpClientHelper {
public:
    using Callback = engine::HttpResponseCallback;

    // Connect and read time-outs set on the shared client before every exchange (10 s and 20 s).
    static void setTimeouts(long connectMs, long readMs);
    static void resetTimeouts();

    // Posts "tag=1&size=<n>&data=<own-table Base64 of the compact JSON>".
    static void send(const std::string& url, const Json::Value& json, const Callback& callback);
    // Most rows a list of a framework reply keeps, at any depth: every screen takes at most a page
    // of 20 or 60 rows, or a whole friend list, from one reply.
    static constexpr Json::ArrayIndex kMaxReplyListRows = 1000;

    // Largest JSON text of a framework reply: a list keeps kMaxReplyListRows rows, and a server may
    // send more (2,000 profile rows are about 1 MB, 10,000 short friend rows 430 KB); 4 MiB leaves
    // them room. The parse builds at most what engine::JsonBound::ofReply states.
    static constexpr size_t kMaxReplyTextBytes = 4u << 20;
    // Largest body of a framework reply (the frame, or the photo answer's plain JSON), the cap of
    // its request; a picture's is engine::Image::kMaxPictureBytes.
    static constexpr size_t kMaxReplyBytes = gamewire::framedReplyBytes(kMaxReplyTextBytes);

    // Reads "ret=%d,size=%d,data=%s"; code gets the first field's number once "ret" is found. A
    // list longer than kMaxReplyListRows keeps its first rows, and the log says how many went.
    static bool parseData(engine::HttpResponse* response, int& code, Json::Value& reply);
    // Cuts every list in value to kMaxReplyListRows; the number of rows dropped.
    static size_t boundLists(Json::Value& value);

    // Posts "photo=" followed by the compact JSON; the answer is plain JSON.
    static void sendPhotoData(const std::string& url, const Json::Value& json, const Callback& callback);
    static bool parseSendPhoto(engine::HttpResponse* response, Json::Value& reply);

    // GET with the tag on the request; the answer is the picture's bytes.
    static void getPhoto(const std::string& url, const Callback& callback, const std::string& tag);
    // The picture that the body of a succeeded response starts with (engine::pictureLength: what
    // follows it is not taken) in place of the bytes, none for an empty body; false, the bytes as
    // they were, without a succeeded response or for a body that starts with no picture (logged).
    static bool parseGetPhoto(engine::HttpResponse* response, std::string& bytes);

    // The request body of send.
    static std::string frameRequest(const std::string& jsonText);

    // In test mode every request goes to the engine client's in-process server kTestServer instead
    // of the network; its answer comes as a network's does, at a later frame. Only a build with the
    // test server has a setter: without one, test mode stays off.
#ifndef GAME_NO_TEST_SERVER
    static void setTestMode(bool on);
    static constexpr const char* kTestServer = "framework servers in process";
#endif
    static bool isTestMode();
};
