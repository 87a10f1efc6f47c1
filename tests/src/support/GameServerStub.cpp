/*
 * Answers game requests on loopback, with each request passing through handle on a server thread.
 * There the form is split, its payload decoded and parsed, and the request recorded; then it waits
 * while the stub is held, and a reply is built from the answer function and bent by the mode. The
 * test's thread changes the answer, mode, raw body and hold while server threads read them, so one
 * mutex guards them all together with the record. Settings are read after the wait, so a change
 * made during a hold still applies to the requests waiting in it.
 */
#include "src/support/GameServerStub.h"

#include <memory>

#include "network/Base64P.h"
#include "network/GameWire.h"

namespace {
// One field of "tag=1&size=<n>&data=<payload>"; the payload runs to the end, unescaped.
std::string field(const std::string& form, const std::string& name) {
    // The leading "&" ties the match to the start of a field; tag, being first, has none. In
    // "tag=1&size=8&data=abc" the head "&size=" is found at 5, the value starts at 11 and ends
    // before the "&" at 12, giving "8". A missing field gives an empty string.
    const std::string head = (name == "tag" ? "" : "&") + name + "=";
    size_t at = name == "tag" ? (form.compare(0, 4, "tag=") == 0 ? 0 : std::string::npos) : form.find(head);
    if (at == std::string::npos) return std::string();
    at += head.size();
    if (name == "data") return form.substr(at);
    return form.substr(at, form.find('&', at) - at);
}
// A framed reply with the payload's symbol at index i replaced.
std::string withSymbol(std::string framed, size_t i, char symbol) {
    // The 6 is the length of ",data=", so i counts from the first payload symbol and must lie
    // inside the payload.
    framed[framed.find(",data=") + 6 + i] = symbol;
    return framed;
}
}  // namespace

GameServerStub::GameServerStub() {
    // The default answer is set before the server exists, since a request may arrive as soon as it
    // does.
    _answer = [](const std::string&, const Json::Value&) {
        Json::Value ok(Json::objectValue);
        ok["result"] = "0";
        return ok;
    };
    _server = std::make_unique<LoopbackServer>([this](const LoopbackServer::Request& r) { return handle(r); });
}

GameServerStub::~GameServerStub() {
    // Waiting handlers are let go first, while the mutex and condition variable they use still
    // exist; then the server goes.
    release();
    _server.reset();
}

std::string GameServerStub::base() const {
    return _server->url("/gs/");
}

void GameServerStub::setAnswer(Answer answer) {
    std::lock_guard<std::mutex> lock(_mutex);
    _answer = std::move(answer);
}
void GameServerStub::setMode(Mode mode) {
    std::lock_guard<std::mutex> lock(_mutex);
    _mode = mode;
}
void GameServerStub::setRawBody(const std::string& body) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Mode and body change under one lock, so a request cannot see the raw mode with the previous
    // body. The mode stays raw until setMode changes it.
    _mode = Mode::Raw;
    _raw = body;
}
void GameServerStub::hold() {
    std::lock_guard<std::mutex> lock(_mutex);
    _held = true;
}
void GameServerStub::release() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _held = false;
    }
    // Notifying after the lock is dropped lets woken threads take it at once; several requests may
    // be waiting, hence notify_all.
    _released.notify_all();
}
std::vector<GameServerStub::Received> GameServerStub::received() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // A copy is returned, so the caller can walk it while server threads append.
    return _received;
}
GameServerStub::Received GameServerStub::last() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _received.empty() ? Received() : _received.back();
}

std::string GameServerStub::encode(const std::string& bytes) {
    char* out = nullptr;
    const int n = Base64P::Encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                  &out);
    if (n < 0) return std::string();
    std::string text(out, static_cast<size_t>(n));
    // Encode hands over an array that this function must free.
    delete[] out;
    return text;
}

std::string GameServerStub::decode(const std::string& text) {
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[text.size() + 1]);
    const int n = Base64P::Decode(text.c_str(), buffer.get());
    if (n < 0) return std::string();
    return std::string(reinterpret_cast<const char*>(buffer.get()), static_cast<size_t>(n));
}

std::string GameServerStub::frame(const std::string& jsonText) {
    const std::string e = encode(jsonText);
    // The size counts the encoded characters, not the bytes of the JSON text.
    return "ret=0,size=" + std::to_string(e.size()) + ",data=" + e;
}

std::string GameServerStub::compact(const Json::Value& v) {
    return gamewire::compactText(v);
}

LoopbackServer::Reply GameServerStub::handle(const LoopbackServer::Request& request) {
    Received in;
    in.method = request.method;
    in.path = request.path;
    in.tag = field(request.body, "tag");
    in.size = field(request.body, "size");
    in.data = field(request.body, "data");
    in.json = decode(in.data);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    reader->parse(in.json.data(), in.json.data() + in.json.size(), &in.body, nullptr);
    // "/gs/7_buddy_list.php" gives "7_buddy_list.php"; without a slash, npos + 1 wraps to 0 and
    // the whole path is kept.
    const std::string script = request.path.substr(request.path.rfind('/') + 1);

    Answer answer;
    Mode mode;
    std::string raw;
    {
        std::unique_lock<std::mutex> lock(_mutex);
        // Recorded before the wait, so a test can see that a held request has arrived. The wait
        // gives up the mutex, which lets received() and release() run meanwhile.
        _received.push_back(in);
        _released.wait(lock, [this] { return !_held; });
        // Copied so that the answer function runs without the lock and may itself call the stub.
        answer = _answer;
        mode = _mode;
        raw = _raw;
    }
    LoopbackServer::Reply reply;
    // Built in each mode, so the answer function is called even when its reply is not sent.
    const std::string good = frame(compact(answer ? answer(script, in.body) : Json::Value()));
    switch (mode) {
    case Mode::Reply: reply.body = good; break;
    case Mode::Http500: reply.status = 500; reply.body = good; break;
    case Mode::Hang: reply.hang = true; break;
    case Mode::NoRet: reply.body = "error: busy"; break;
    // The size field still states the full length, two more than what follows.
    case Mode::Truncated: reply.body = good.substr(0, good.size() - 2); break;
    // Symbols come in groups of four, so index 4 opens the second group and index 5 is its second
    // symbol; the first group stays intact.
    case Mode::BadFirstSymbol: reply.body = withSymbol(good, 4, '*'); break;   // decoding stops: JSON cut
    case Mode::BadSecondSymbol: reply.body = withSymbol(good, 5, '*'); break;  // the group is malformed
    case Mode::InvalidJson: reply.body = frame("{\"result\":\"0\""); break;
    case Mode::NotObject: reply.body = frame("[\"result\",\"0\"]\n"); break;
    case Mode::NoSecondComma: reply.body = "ret=0,size=3"; break;
    case Mode::ShortFields: reply.body = "ret,size=1,dat"; break;
    case Mode::Raw: reply.body = raw; break;
    }
    return reply;
}
