#include "runtime/form/formmodel.h"

#include <QJsonValue>

#include <exception>
#include <utility>

namespace runtime {
namespace {

// Texts set while it lives come from the form itself (an action, a case, a reset), not from
// the engineer: they make no result stale.
class Settling {
public:
    explicit Settling(int &depth) : depth_(depth) { ++depth_; }
    ~Settling() { --depth_; }
    Settling(const Settling &) = delete;
    Settling &operator=(const Settling &) = delete;

private:
    int &depth_;
};

// The field as a case's message names it: its name in messages and its objectName.
QString spokenName(const FormField &field) {
    const QString name = QString::fromStdString(FieldName(field.caption.toStdString()));
    return name.isEmpty() ? field.name : QStringLiteral("%1（%2）").arg(name, field.name);
}

// The text a field takes from a case's value, or the cause why it cannot.
QString inputText(const FormField &field, const QJsonValue &value, QString &text) {
    if (field.kind == FieldKind::Option) {
        if (!value.isBool())
            return QStringLiteral("算例中%1的值应为 true 或 false，不能打开。")
                .arg(spokenName(field));
        text = value.toBool() ? QStringLiteral("1") : QString();
        return {};
    }
    if (!value.isString())
        return QStringLiteral("算例中%1的值应为文字，不能打开。").arg(spokenName(field));
    text = value.toString();
    if (text.size() > MaxFieldText)
        return QStringLiteral("算例中%1的内容过长（%2 个字符），不能打开。")
            .arg(spokenName(field))
            .arg(text.size());
    // A list that takes typed text takes it as typed; a list that does not, and a tab control,
    // must be given one of its items, or what it shows at start (nothing chosen yet).
    const bool picked =
        field.kind == FieldKind::Tabs || (field.kind == FieldKind::List && !field.editable);
    if (picked && !field.items.contains(text) && text != field.initialText)
        return QStringLiteral("算例中%1的值“%2”不在列表中，不能打开。")
            .arg(spokenName(field), text);
    return {};
}

} // namespace

FormModel::FormModel(SharedSchema schema, QObject *parent)
    : QObject(parent), schema_(std::move(schema)) {
    texts_.reserve(schema_->table().size());
    for (const FormField &field : schema_->table())
        texts_.push_back(field.initialText);
}

FormModel::~FormModel() = default;

std::size_t FormModel::indexOf(const QString &name) const {
    const int index = schema_->indexOf(name);
    if (index < 0)
        schema_->field(name); // ends the program, naming the field it has not got
    return static_cast<std::size_t>(index);
}

const QString &FormModel::text(const QString &name) const {
    return texts_[indexOf(name)];
}

void FormModel::setText(const QString &name, const QString &text) {
    const std::size_t index = indexOf(name);
    const FormField &described = table()[index];
    if (described.kind == FieldKind::Option && text == u"1") {
        // Options of one group exclude each other, as option buttons in one frame do.
        for (std::size_t other = 0; other < texts_.size(); ++other) {
            const FormField &candidate = table()[other];
            if (other != index && candidate.kind == FieldKind::Option &&
                candidate.group == described.group && !texts_[other].isEmpty()) {
                store(other, {});
                emit textChanged(candidate.name, texts_[other]);
            }
        }
    }
    if (texts_[index] == text)
        return;
    store(index, text);
    emit textChanged(name, text);
    if (settling_ == 0 && IsGiven(described) && showsResults())
        setStale(true);
}

void FormModel::store(std::size_t index, const QString &text) {
    const FormField &described = table()[index];
    if (IsShown(described))
        changedResults_ +=
            int(text != described.initialText) - int(texts_[index] != described.initialText);
    texts_[index] = text;
}

void FormModel::setStale(bool stale) {
    if (stale_ == stale)
        return;
    stale_ = stale;
    emit resultsStaleChanged(stale);
}

double FormModel::number(const QString &name) const {
    const std::size_t index = indexOf(name);
    const FormField &described = table()[index];
    const std::string text = texts_[index].toStdString();
    try {
        return ReadFieldNumber(text, described.reading, {}, schema_->wording(), described.takes);
    } catch (const RuntimeError &) {
        // The field's name is worked out only for the message of a field that cannot be read.
        const std::string fieldName = described.caption.isEmpty()
                                          ? described.name.toStdString()
                                          : FieldName(described.caption.toStdString());
        return ReadFieldNumber(text, described.reading, fieldName, schema_->wording(),
                               described.takes);
    }
}

bool FormModel::isBlank(const QString &name) const {
    return IsBlankText(text(name).toStdString());
}

void FormModel::checkNumbers(const QStringList &names) const {
    for (const QString &name : names)
        number(name);
}

void FormModel::resetResults() {
    for (const FormField &described : table())
        if (IsShown(described))
            setText(described.name, described.initialText);
}

void FormModel::reset() {
    const Settling settling(settling_);
    setStale(false);
    for (const FormField &described : table())
        if (described.kind != FieldKind::Option || described.initialText.isEmpty())
            setText(described.name, described.initialText);
    for (const FormField &described : table())
        if (described.kind == FieldKind::Option && !described.initialText.isEmpty())
            setText(described.name, described.initialText);
    resetState();
    notifyState();
}

QStringList FormModel::actionNames() const {
    QStringList names;
    for (const Action &action : actions_)
        names << action.name;
    return names;
}

bool FormModel::hasAction(const QString &name) const {
    return actionNames().contains(name);
}

QString FormModel::stopText(const RuntimeError &stop) const {
    return QString::fromStdString(stop.what());
}

bool FormModel::isEnabled(const QString &) const {
    return true;
}

void FormModel::addAction(const QString &name, std::function<void()> action) {
    actions_.push_back({name, std::move(action)});
}

bool FormModel::run(const QString &name) {
    for (const Action &action : actions_) {
        if (action.name != name)
            continue;
        if (!isEnabled(name))
            return false;
        // The results the action writes belong to the inputs shown.
        setStale(false);
        const Settling settling(settling_);
        // A stop is told to the engineer and ends the action; what it wrote before stands.
        try {
            action.run();
            return true;
        } catch (const RuntimeError &stop) {
            inform(stopText(stop));
        } catch (...) {
            inform(CurrentFailureText());
        }
        return false;
    }
    qFatal("no action %s in the form", qPrintable(name));
}

void FormModel::inform(const FormMessage &message) {
    if (messenger_)
        messenger_(message);
    else
        recorded_ << message.text;
}

int FormModel::ask(const FormQuestion &question) {
    if (answerer_)
        return answerer_(question);
    recorded_ << QStringLiteral("%1（答：%2）")
                     .arg(question.text, question.answers.value(question.enterAnswer));
    return question.enterAnswer;
}

void FormModel::setMessenger(std::function<void(const FormMessage &)> messenger) {
    messenger_ = std::move(messenger);
}

void FormModel::setAnswerer(std::function<int(const FormQuestion &)> answerer) {
    answerer_ = std::move(answerer);
}

QStringList FormModel::takeMessages() {
    return std::exchange(recorded_, {});
}

QJsonObject FormModel::inputTexts() const {
    QJsonObject inputs;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const FormField &described = table()[i];
        if (!IsGiven(described))
            continue;
        if (described.kind == FieldKind::Option)
            inputs.insert(described.name, texts_[i] == u"1");
        else
            inputs.insert(described.name, texts_[i]);
    }
    return inputs;
}

QJsonObject FormModel::resultTexts() const {
    QJsonObject results;
    for (std::size_t i = 0; i < texts_.size(); ++i)
        if (IsShown(table()[i]))
            results.insert(table()[i].name, texts_[i]);
    return results;
}

QString FormModel::typedInputs(const QJsonObject &inputs,
                               std::vector<std::pair<QString, QString>> &typed) const {
    for (auto input = inputs.begin(); input != inputs.end(); ++input) {
        const int index = schema_->indexOf(input.key());
        if (index < 0 || !IsGiven(table()[static_cast<std::size_t>(index)]))
            continue; // a field this form no longer has
        QString text;
        const QString cause =
            inputText(table()[static_cast<std::size_t>(index)], input.value(), text);
        if (!cause.isEmpty())
            return cause;
        typed.emplace_back(input.key(), text);
    }
    return {};
}

void FormModel::setInputs(const std::vector<std::pair<QString, QString>> &typed) {
    // Selected options last in their groups, so that unselecting another does not undo them.
    for (const auto &[name, text] : typed)
        if (field(name).kind != FieldKind::Option || text.isEmpty())
            setText(name, text);
    for (const auto &[name, text] : typed)
        if (field(name).kind == FieldKind::Option && !text.isEmpty())
            setText(name, text);
}

void FormModel::copyInputs(const FormModel &from) {
    Q_ASSERT(from.schema_ == schema_);
    // The other model's options already exclude each other in their groups, so every input
    // takes its text as it stands there, with no group to settle.
    bool changed = false;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        if (!IsGiven(table()[i]) || texts_[i] == from.texts_[i])
            continue;
        store(i, from.texts_[i]);
        emit textChanged(table()[i].name, texts_[i]);
        changed = true;
    }
    if (changed && settling_ == 0 && showsResults())
        setStale(true);
}

QString FormModel::applyInputs(const QJsonObject &inputs) {
    std::vector<std::pair<QString, QString>> typed;
    const QString cause = typedInputs(inputs, typed);
    if (cause.isEmpty())
        setInputs(typed);
    return cause;
}

QJsonObject FormModel::caseInputs(const QJsonObject &inputs, const QJsonObject &results) const {
    // A value the engineer now types may have been a result when the case was saved (corvell's
    // required moments of inertia, filled by its estimate): the case keeps it as it was shown.
    QJsonObject given = inputs;
    for (auto result = results.begin(); result != results.end(); ++result)
        if (hasField(result.key()) && IsGiven(field(result.key())) && !given.contains(result.key()))
            given.insert(result.key(), result.value());
    return given;
}

QString FormModel::applyCase(const QJsonObject &storedInputs, const QJsonObject &results) {
    const QJsonObject inputs = caseInputs(storedInputs, results);
    std::vector<std::pair<QString, QString>> typed;
    QString cause = typedInputs(inputs, typed);
    for (auto result = results.begin(); cause.isEmpty() && result != results.end(); ++result)
        if (hasField(result.key()) && IsShown(field(result.key())) && !result.value().isString())
            cause = QStringLiteral("算例中%1的值应为文字，不能打开。")
                        .arg(spokenName(field(result.key())));
    if (!cause.isEmpty())
        return cause;
    const Settling settling(settling_);
    setStale(false);
    // A field the case does not name shows what it shows at program start.
    std::vector<std::pair<QString, QString>> all;
    for (const FormField &described : table())
        if (IsGiven(described) && !inputs.contains(described.name))
            all.emplace_back(described.name, described.initialText);
    all.insert(all.end(), typed.begin(), typed.end());
    setInputs(all);
    for (const FormField &described : table())
        if (IsShown(described))
            setText(described.name, results.value(described.name).toString(described.initialText));
    return {};
}

} // namespace runtime
