/*
 * Runs picture downloads against a local HTTP server and checks who is told, in which order, and
 * what stays in memory and on disk. A test asks the loader for a picture on behalf of a named
 * widget; the loader answers through Lua handlers, which leave notes that the test awaits and
 * compares. Notices bypass the handlers and fill their widget directly, while the component at the
 * end answers through a script object of its own. Loader and texture pool are singletons, so the
 * fixture forgets both after each test.
 */
#include "base/file.h"
#include "pictures.h"
#include "script-host/driver/global_update.h"
#include "support/http/http_server.h"
#include "support/resources/test_device.h"
#include "support/script-notes/noting_scripts_test.h"
#include "ui/textures/net_texture_loader.h"
#include "ui/textures/www_portrait_loader.h"

namespace client {
namespace {

using namespace OrvanEngine;
using namespace std::string_literals;
using test::Png;
using test::WidthOf;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

/// One white pixel.
const std::string kGif =
    "GIF89a\1\0\1\0\x80\0\0\xFF\xFF\xFF\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;"s;

// The hash names the files on disk, so a changed value would leave pictures already saved there
// unfound. It stops at the first null character.
TEST(ImageCache, FileNamesAreThoseOfEarlierRuns) {
  EXPECT_EQ(ImageCache::Hash(""), 371857150);
  EXPECT_EQ(ImageCache::Hash("abc"), 1099313834);
  EXPECT_EQ(ImageCache::Hash("abc\0ignored"s), 1099313834);
}

/// The server has a picture n pixels wide at "/n". Answers are noted as "<widget> <width or path>".
class DownloadedPicturesTest : public test::NotingScriptsTest {
 protected:
  DownloadedPicturesTest() {
    NewObject("NeverDestroyObj")->AddComponent<GlobalUpdate>()->set_enabled(false);
    // Taken here so that tests which compare the whole error log see only their own lines.
    log.TakeErrors();  // Its VM has no start-up scripts.
    DefineNotes();
    vm.Publish<UITexture, Material, Texture2D, WWWPortraitLoader>();
    vm.Run(R"lua(
      HeadPortraitHandler = {}
      function HeadPortraitHandler:Ok(tex, material)
        Note(tex:get_name(), material:get_mainTexture():get_width())
      end
      function HeadPortraitHandler:Failed(tex, path) Note(tex:get_name(), path) end
    )lua");
    loader.Init();
    for (int width = 1; width <= 4; ++width) {
      server.Serve(fmt::format("/{}", width), {.body = Png(width)});
    }
  }
  // Runs before the members are destroyed, so the loader goes while the server and the device's
  // folders still exist.
  ~DownloadedPicturesTest() override {
    WWWPortraitLoader::ForgetInstance();
    TextureMgr::ForgetInstance();
  }

  // Reuses a widget of that name, so that repeated requests for "a" share one target.
  static Handle<UITexture> Widget(const std::string& name) {
    const Handle<GameObject> known = GameObject::Find(name);
    return (known ? known : NewObject(name))->GetOrAddComponent<UITexture>();
  }

  void Ask(const std::string& widget, std::string_view path) {
    loader.LoadOnLinePhoto(server.Url(path), "Ok", "Failed", Widget(widget), "", "default");
  }

  // Waits for at least that many notes but takes all there are, so a surplus one fails the
  // comparison.
  std::vector<std::string> AwaitNotes(int count) {
    EXPECT_TRUE(RunUntil([&] { return vm.Eval<int>("#notes") >= count; }));
    return TakeNotes();
  }

  std::optional<std::string> CacheFile(std::string_view path) {
    return base::ReadTextFile(loader.generateLocalPath(server.Url(path)));
  }

  test::HttpServer server;
  test::TestDevice device;
  WWWPortraitLoader& loader = WWWPortraitLoader::Instance();
};

TEST_F(DownloadedPicturesTest, APortraitComesFromTheWebThenFromMemoryAndInALaterRunFromTheDisk) {
  server.Serve("/gif", {.body = kGif, .content_type = "image/GIF"});
  Ask("a", "/2");
  Ask("b", "/gif");
  EXPECT_THAT(AwaitNotes(2), ElementsAre("a 2", "b 1"));
  EXPECT_EQ(CacheFile("/2"), Png(2));
  // The GIF is stored as PNG.
  EXPECT_EQ(CacheFile("/gif"), Png(1));

  Ask("c", "/2");
  // No frame runs in between: a picture in memory is answered within the call.
  EXPECT_THAT(TakeNotes(), ElementsAre("c 2"));

  // Empties the memory but not the disk, as a restart would. The request count below proves that
  // the server was not asked again.
  TextureMgr::ForgetInstance();
  Ask("d", "/2");
  EXPECT_THAT(AwaitNotes(1), ElementsAre("d 2"));
  EXPECT_THAT(server.TakeRequests(), SizeIs(2));
}

// The first request is already under way and stays. The one for /4 replaces the waiting /2 of the
// same widget, yet is answered after b. As b finds /1 in memory, only /1 and /4 reach the server.
TEST_F(DownloadedPicturesTest, WaitingRequestsAreReplacedByTargetAndDroppedWithIt) {
  Ask("a", "/1");
  Ask("a", "/2");
  Ask("gone", "/3");
  Ask("b", "/1");
  Ask("a", "/4");
  Object::DestroyImmediate(GameObject::Find("gone"));
  EXPECT_THAT(AwaitNotes(3), ElementsAre("a 1", "b 1", "a 4"));
  EXPECT_THAT(server.TakeRequests(), SizeIs(2));
}

TEST_F(DownloadedPicturesTest, WhatIsNoPictureFailsAndIsNotKept) {
  server.Serve("/portal", {.body = "<html>Please log in</html>"});
  server.Serve("/gif", {.body = "GIF89a", .content_type = "image/gif"});
  EXPECT_FALSE(loader.SaveImageToLocal("", base::ToBytes("bytes")));
  // The server does have a good /3, but the damaged local file is used first: the request fails
  // and the file is gone afterwards.
  ASSERT_TRUE(loader.SaveImageToLocal(server.Url("/3"), base::ToBytes("damaged")));

  for (const char* path : {"/missing", "/portal", "/gif", "/3"}) {
    Ask("a", path);
    EXPECT_THAT(AwaitNotes(1), ElementsAre("a default")) << path;
    EXPECT_FALSE(CacheFile(path) || TextureMgr::Instance().GetPoolTexture(server.Url(path)));
  }
}

TEST_F(DownloadedPicturesTest, TheQueueSurvivesBeingClearedStoppedAndResetInAnAnswer) {
  Ask("a", "/1");
  loader.ClearList();
  Ask("b", "/2");
  EXPECT_THAT(AwaitNotes(2), ElementsAre("a 1", "b 2"));

  Ask("c", "/3");
  loader.StopDownCoro();
  vm.SetGlobal("url", server.Url("/4"));
  // The handler restores the original first, so that the second answer does not come back here. It
  // then resets the loader from within an answer and asks again, which must drop the waiting
  // request and still deliver /4.
  vm.Run(R"lua(
    local Ok = HeadPortraitHandler.Ok
    function HeadPortraitHandler:Ok(tex, material)
      self.Ok = Ok
      self:Ok(tex, material)
      local loader = WWWPortraitLoader.get_Instance()
      loader:Reset()
      loader:LoadOnLinePhoto(url, "Ok", "Failed", tex, "", "")
    end
  )lua");
  Ask("dropped", "/missing");
  EXPECT_THAT(AwaitNotes(2), ElementsAre("c 3", "c 4"));
}

TEST_F(DownloadedPicturesTest, ANoticeGoesStraightIntoItsWidget) {
  const Handle<UITexture> widget = Widget("notice");
  loader.LoadingNoticePic(server.Url("/2"), 0, widget);
  loader.AheadLoadingNoticePic(server.Url("/3"), 0);
  // Notices leave no notes, so the test watches the widget and the pool. Loading ahead fills only
  // the pool, from which the next call serves /3 at once.
  ASSERT_TRUE(RunUntil([&] {
    return WidthOf(widget->get_material()) == 2 &&
           TextureMgr::Instance().GetPoolTexture(server.Url("/3"));
  }));
  loader.LoadingNoticePic(server.Url("/3"), 0, widget);
  EXPECT_EQ(WidthOf(widget->get_material()), 3);
  EXPECT_FALSE(CacheFile("/2"));

  std::vector<std::string> errors;
  loader.LoadingNoticePic(server.Url("/missing"), 0, widget);
  // Taking the errors clears the log, so the condition has to keep what it took.
  ASSERT_TRUE(RunUntil([&] { return !(errors = log.TakeErrors()).empty(); }));
  EXPECT_THAT(errors, ElementsAre(StartsWith("LoadingNotice  error ---")));
}

TEST_F(DownloadedPicturesTest, TheComponentFillsItsWidgetAndTracesEachStep) {
  const Handle<GameObject> screen = NewObject("Screen");
  screen->SetActive(false);
  const Handle<NetTextureLoader> component = NewObject("Loader")->AddComponent<NetTextureLoader>();
  component->luaBe = screen->AddComponent<LuaBehaviour>();
  // The loader's own handler table serves as the script object, so the answers arrive as the same
  // notes.
  component->luaBe->set_Object_ref(loader.get_luaHeadPortraitHandlerRef());
  component->TexToSet = Widget("a");
  component->defaultIconPath = "icon";
  component->LocalRelativeSavePath = "/Own/";

  const std::string url = server.Url("/2");
  // The file is named by the hash of the address, inside the component's own folder.
  const std::string path = device.data / fmt::format("Own/{}", ImageCache::Hash(url));
  component->LoadNetTexture(url, "Ok", "Failed");
  EXPECT_THAT(AwaitNotes(1), ElementsAre("a 2"));
  EXPECT_EQ(WidthOf(component->TexToSet->get_material()), 2);
  EXPECT_TRUE(base::FileExists(path));
  EXPECT_THAT(
      log.TakeErrors(),
      ElementsAre("strURL:" + url, "strURL2:" + url, "CheckDownLoad", "CheckDownLoad1:" + url,
                  "imagePath:" + path, "CheckDownLoad2", "DownloadImage", "DownloadImage1:" + url,
                  "DownloadImage3", "DownloadImage9"));

  component->LoadNetTexture(server.Url("/missing"), "Ok", "Failed");
  EXPECT_THAT(AwaitNotes(1), ElementsAre("a icon"));
  EXPECT_EQ(log.TakeErrors().back(), "DownloadImage11");
}

}  // namespace
}  // namespace client
