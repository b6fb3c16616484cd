#pragma once

#include "runtime/core/runtimeerror.h"
#include "runtime/form/formfield.h"
#include "runtime/form/formmessage.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// The model of a form: the texts of its fields, the actions its buttons run, the state it keeps
// between actions, and what it tells the engineer, as data. A window binds its controls to it
// and shows its messages; a batch run, a re-check and a calculation sheet use it with no window.
namespace runtime {

class FormModel : public QObject {
    Q_OBJECT
public:
    explicit FormModel(SharedSchema schema, QObject *parent = nullptr);
    ~FormModel() override;

    const FormSchema &schema() const { return *schema_; }
    const FormTable &table() const { return schema_->table(); }
    const FormField &field(const QString &name) const { return schema_->field(name); }
    bool hasField(const QString &name) const { return schema_->indexOf(name) >= 0; }

    // The text of a field: as typed or shown, "1" or "" for an option, a list's item, the
    // caption of the tab shown.
    const QString &text(const QString &name) const;
    // Sets a field's text; selecting an option ("1") clears the other options of its group.
    void setText(const QString &name, const QString &text);
    void clear(const QString &name) { setText(name, {}); }
    bool isSelected(const QString &option) const { return text(option) == u"1"; }

    // The field's text read as a number as its row says: a field that cannot be read, a
    // required field left empty and a value outside the field's range stop the action with a
    // message naming the field.
    double number(const QString &name) const;
    // Is the field left empty (an optional value not given)?
    bool isBlank(const QString &name) const;
    // Reads every named field as number() does, so that an action stops on a value it cannot
    // take before it writes any result.
    void checkNumbers(const QStringList &names) const;

    // Puts every result and verdict back to its initial text. An action calls it first, then
    // writes each result as it reaches it, so that an action that stops leaves no result of an
    // earlier calculation beside its own.
    void resetResults();
    // Does any result or verdict show another text than its initial one?
    bool showsResults() const { return changedResults_ > 0; }
    // Every field back to its initial text and the kept state to program start.
    void reset();

    // Do the results shown belong to other inputs than those shown? True once an input changes
    // after a calculation wrote results; the next action run makes them current again (a case
    // opened or the form reset as well).
    bool resultsStale() const { return stale_; }

    // The actions, by the objectName of the button that runs them.
    QStringList actionNames() const;
    bool hasAction(const QString &name) const;
    // Runs an action: false when it stopped (the cause has been raised as a message) or may not
    // run now (isEnabled says so).
    bool run(const QString &action);
    // May the action run in the state the form is in? A window shows its button enabled so.
    virtual bool isEnabled(const QString &action) const;

    // The words the engineer reads for a stop of the calculation: the form words the causes of
    // its calculation; any other stop keeps its own text.
    virtual QString stopText(const RuntimeError &stop) const;

    // Raises a message: shown by the window, recorded by a batch run.
    void inform(const FormMessage &message);
    void inform(const QString &text, int kind = PlainMessage) { inform(FormMessage{text, kind}); }
    // Asks a question; the answer the view gives, or the one Enter gives when nobody answers.
    int ask(const FormQuestion &question);

    // Who shows the messages and answers the questions; without them, messages are recorded
    // (takeMessages) and a question takes the answer Enter gives.
    void setMessenger(std::function<void(const FormMessage &)> messenger);
    void setAnswerer(std::function<int(const FormQuestion &)> answerer);
    // The messages recorded since the last call, as a batch run lists them.
    QStringList takeMessages();

    // The inputs as a case file keeps them: a text as typed, true or false for an option, a
    // list's item; and the results as shown.
    QJsonObject inputTexts() const;
    QJsonObject resultTexts() const;
    // Checks every stored input first (a field of the form, of its type, no longer than a
    // field takes, an item of its list) and returns the cause of the first that does not fit,
    // changing nothing then; otherwise puts them into the fields. Inputs the case does not name
    // keep their texts.
    QString applyInputs(const QJsonObject &inputs);
    // Gives every input the text it has in another model of the same form, as applyInputs
    // would with that model's inputTexts(), without reading them through a case's checks.
    void copyInputs(const FormModel &from);
    // Opens a case: its inputs and results as stored, every field it does not name as at
    // program start. Checks everything first: the cause of the first value that does not fit,
    // and nothing changed then.
    QString applyCase(const QJsonObject &inputs, const QJsonObject &results);
    // A stored case's inputs: those it names, and those it kept among its results because they
    // were results when it was saved.
    QJsonObject caseInputs(const QJsonObject &inputs, const QJsonObject &results) const;

signals:
    // A field's text changed (by an action, a case or setText).
    void textChanged(const QString &name, const QString &text);
    // The kept state changed: what is enabled, which step a flow is at.
    void stateChanged();
    // The results shown became stale (an input changed) or current again.
    void resultsStaleChanged(bool stale);

protected:
    // Adds an action run by the button of that objectName.
    void addAction(const QString &name, std::function<void()> action);
    // Puts the state kept outside the fields back to program start; reset() calls it.
    virtual void resetState() {}
    // Tells the view that the kept state changed.
    void notifyState() { emit stateChanged(); }

private:
    QString typedInputs(const QJsonObject &inputs,
                        std::vector<std::pair<QString, QString>> &typed) const;
    void setInputs(const std::vector<std::pair<QString, QString>> &typed);

    struct Action {
        QString name;
        std::function<void()> run;
    };

    // The position of a field in the table; a name that is no field ends the program.
    std::size_t indexOf(const QString &name) const;
    // Puts a text into the field at that position.
    void store(std::size_t index, const QString &text);
    void setStale(bool stale);

    SharedSchema schema_;
    std::vector<QString> texts_;
    int changedResults_ = 0; // results and verdicts that show another text than at start
    bool stale_ = false;
    int settling_ = 0; // texts set by an action, a case or a reset, which make nothing stale
    std::vector<Action> actions_;
    std::function<void(const FormMessage &)> messenger_;
    std::function<int(const FormQuestion &)> answerer_;
    QStringList recorded_;
};

// The words of a stop: those the program gives a cause of its own calculation (a value of the
// enum Cause), or the stop's own text.
template <typename Cause> QString CauseText(const RuntimeError &stop, QString (*words)(Cause)) {
    return stop.cause() != 0 ? words(static_cast<Cause>(stop.cause()))
                             : QString::fromStdString(stop.what());
}

// The longest text a field takes, as a one-line field of the screen does.
constexpr qsizetype MaxFieldText = 32767;

} // namespace runtime
