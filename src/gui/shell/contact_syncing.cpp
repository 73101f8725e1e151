/*
 * Syncs contacts in a worker thread, on an engine of its own built from copied values. `request`
 * and `run_now` lead to `start`, which packs a `Job` and launches the thread; `run_job` picks the
 * source and syncs, and `run_ended` reports the result back in this object's thread. A demand made
 * during a run is kept in `again_`, where the latest replaces any earlier one.
 */
#include "gui/shell/contact_syncing.hpp"

#include <QThread>

#include "core/base/path.hpp"
#include "core/base/text.hpp"
#include "core/strings/string_table.hpp"
#include "platform/carddav_source.hpp"
#include "platform/password_store.hpp"

namespace dv {

namespace {

// The worker shows nothing: its outcome goes to the status bar.
class SilentPrompts : public Prompts {
public:
  // Every message is answered with Ok at once, so the sync never waits for a dialog in the worker.
  Answer message(const std::string&, Icon, Buttons, const std::string&) override { return Answer::Ok; }
};

// What the worker needs of the engine, copied so that the window's engine stays its own.
struct Job {
  Settings settings;
  std::string folder;
  std::string main_file;
  std::vector<std::string> groups;
  std::optional<std::vector<EntryFormat>> formats;
  Language language = Language::German;
  DavAccount account;
};

ContactSyncResult run_job(const Job& job, const std::atomic<bool>* stop) {
  Settings settings = job.settings;
  SilentPrompts prompts;
  Engine engine(settings, prompts);
  engine.program_folder = job.folder;
  engine.data_files[1] = job.main_file;
  engine.group_list = job.groups;
  engine.birthday_formats = job.formats;
  engine.language = job.language;
  const ContactSyncRequest request = contact_sync_request(settings);
  // Text that is no contacts address is taken as a folder path. Only the CardDAV source is given
  // `stop`; a folder run goes through to its end.
  if (is_contacts_url(settings.ContactsSource)) {
    CardDavSource source(job.account, job.language, stop);
    return sync_contacts(engine, request, source);
  }
  VdirSource source(std::string(trim_blanks(settings.ContactsSource)));
  return sync_contacts(engine, request, source);
}

} // namespace

ContactSyncing::ContactSyncing(Engine& engine, QObject* parent) : QObject(parent), engine_(engine) {}

ContactSyncing::~ContactSyncing() {
  if (!thread_) return;
  run_->stop = true;
  if (thread_->isFinished()) {
    delete thread_;
    return;
  }
  // Deleting a running thread ends the program; the worker owns what it uses and ends by itself.
  disconnect(thread_, nullptr, this, nullptr);
  connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
}

void ContactSyncing::request() {
  const Settings& s = engine_.settings;
  if (s.ContactsSync && !s.ContactsSource.empty()) run_now(s, std::nullopt);
}

void ContactSyncing::run_now(const Settings& settings, const std::optional<std::string>& password) {
  if (thread_) {
    // Settings and password are replaced together, so the next run never mixes two demands: of
    // three made during one run, only the third is carried out.
    again_ = settings;
    again_password_ = password;
    return;
  }
  start(settings, password);
}

void ContactSyncing::start(const Settings& settings, const std::optional<std::string>& password) {
  Job job{settings,
          engine_.program_folder,
          // The configured main file, also while another one is open for a look.
          resolve_in_folder(engine_.program_folder, settings.DataFilename),
          engine_.group_list,
          engine_.birthday_formats,
          engine_.language,
          {std::string(trim_blanks(settings.ContactsSource)), settings.ContactsUser, ""}};
  // A password handed in wins over the stored one, which is looked up under the trimmed source, so
  // blanks around the address do not matter.
  job.account.password =
      password ? *password
               : PasswordStore(contacts_password_file_path()).load(job.account.url, job.account.user);
  run_ = std::make_shared<Run>();
  // The worker shares ownership of the run, so `stop` and `result` stay valid even if this object
  // is destroyed first.
  thread_ = QThread::create([run = run_, job = std::move(job)] { run->result = run_job(job, &run->stop); });
  connect(thread_, &QThread::finished, this, &ContactSyncing::run_ended);
  emit status(tr("Adressbuch: Abgleich läuft…"));
  thread_->start();
}

void ContactSyncing::run_ended() {
  // `finished` is emitted shortly before the thread has really ended, so the delete has to wait
  // for it.
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
  const ContactSyncResult result = run_->result;
  run_.reset();
  emit status(QString::fromStdString(contact_sync_summary(result, engine_.language)));
  if (result.written) emit file_written();
  if (again_) {
    // Copied before the reset, since `start` takes a reference and must not be given the contents
    // of an emptied optional.
    const Settings next = *again_;
    again_.reset();
    start(next, again_password_);
  }
}

} // namespace dv
