"use strict";
// The chart as the user reads it: the pointer, a tap, the keys, the buttons
// below the chart and the fields go to the core's Michel-Levy view, the
// window's own, and the page shows the read-out, the pin and the thickness
// it answers.
function ChartView({ call, tell, text }, $, canvas, say) {
    const chartThickness = 50;
    // A finger hides what it touches: it reads the point this far above it, and shows it.
    const fingerLift = 40;
    let kelvin = 3200, thickness = 30, pin = null;
    // The birefringence chart is read where the pointer is, with no pin.
    const birefringence = () => $("chart-kind").value === "birefringence";
    // The hint in the words of the device: a finger, or a mouse and keys.
    tell("vesk_use_touch", [matchMedia("(pointer: coarse)").matches ? 1 : 0]);

    function shown(answer) {
        const words = text(answer), taken = !answer.failed;
        const [t, p] = text(call("vesk_view_state", [], [])).split(" ");
        // The field follows the keys, and stays as typed while the pointer moves.
        if (Number(t) !== thickness) $("thickness").value = t;
        thickness = Number(t);
        pin = p === undefined ? null : Number(p);
        showPin();
        say(words);
        return taken;
    }

    // The point of the page under the pointer (above a finger), in points
    // from its bottom left.
    let touching = false;
    function pagePoint(event) {
        const field = canvas.field();
        const box = $("page").getBoundingClientRect();
        const lift = touching ? fingerLift : 0;
        const mark = $("finger");
        mark.hidden = !touching;
        if (touching) {
            mark.style.left = `${event.clientX - box.left}px`;
            mark.style.top = `${event.clientY - lift - box.top}px`;
        }
        return [(event.clientX - box.left) / box.width * field.width,
                field.height - (event.clientY - lift - box.top) / box.height * field.height];
    }

    function showPin() {
        const mark = $("pin"), label = $("pin-label");
        const field = canvas.field();
        mark.hidden = label.hidden = pin === null || !field || birefringence();
        if (mark.hidden) return;
        const step = field.retardation / 1000;
        const x = field.left + (field.right - field.left) * (pin + step / 2) / field.retardation;
        const y = field.bottom + (field.top - field.bottom) * Math.min(thickness, chartThickness) / chartThickness;
        mark.style.left = `${x / field.width * 100}%`;
        mark.style.top = `${(field.height - y) / field.height * 100}%`;
        // Its values beside it, on the side of the field with room, as in
        // the window: the other side where a narrow chart leaves none, and
        // within the chart however narrow.
        label.textContent = text(call("vesk_pin_label", [], []));
        const chart = Math.max(1, $("chart").clientWidth), at = x / field.width * chart, wide = label.offsetWidth;
        const fitsLeft = at - 12 - wide >= 0, fitsRight = at + 12 + wide <= chart;
        const left = pin > field.retardation / 2 ? fitsLeft || !fitsRight : !fitsRight && fitsLeft;
        const from = Math.min(Math.max(left ? at - 12 - wide : at + 12, 0), Math.max(0, chart - wide));
        label.style.left = `${from / chart * 100}%`;
        label.style.right = "";
        label.style.top = `calc(${(field.height - y) / field.height * 100}% - ${thickness > 40 ? -8 : 24}px)`;
    }

    $("chart").addEventListener("pointerdown", (event) => { touching = event.pointerType === "touch"; });
    // The ring above a finger goes with the finger.
    $("chart").addEventListener("pointerup", (event) => { if (event.pointerType === "touch") $("finger").hidden = true; });
    $("chart").addEventListener("pointermove", (event) => {
        touching = event.pointerType === "touch";
        if (birefringence()) return say(text(call("vesk_birefringence_point", ["number", "number"], pagePoint(event))));
        shown(call("vesk_view_point", ["number", "number", "number"], [...pagePoint(event), 1]));
    });
    const away = () => {
        $("finger").hidden = true;
        // Each chart's own hint: the birefringence chart has no pin to speak of.
        if (birefringence()) return say(text(call("vesk_birefringence_point", ["number", "number"], [-1e9, -1e9])));
        shown(call("vesk_view_point", ["number", "number", "number"], [0, 0, 0]));
    };
    $("chart").addEventListener("pointerleave", away);
    $("chart").addEventListener("pointercancel", away);
    $("chart").addEventListener("click", (event) => {
        if (birefringence()) return;
        if (shown(call("vesk_view_tap", ["number", "number"], pagePoint(event)))) $("chart").focus();
    });
    // The keys and the buttons below the chart move the pin alike.
    const viewKeys = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, Escape: 4 };
    const nudge = (key) => !birefringence() && key in viewKeys && shown(call("vesk_view_key", ["number"], [viewKeys[key]]));
    $("chart").addEventListener("keydown", (event) => { if (nudge(event.key)) event.preventDefault(); });
    const keys = { left: "ArrowLeft", right: "ArrowRight", up: "ArrowUp", down: "ArrowDown" };
    for (const button of document.querySelectorAll("button[data-nudge]"))
        button.addEventListener("click", () => nudge(keys[button.dataset.nudge]));

    // The fields' numbers, once each is taken, to the view.
    const fieldsDone = () => shown(call("vesk_view_fields", ["string", "string"], [String(thickness), String(kelvin)]));
    // The window's inputs, whose rules the core holds.
    const inputs = { thickness: 0, kelvin: 1 };
    // The input's number; otherwise the last good one stays, and the read-out says why.
    // A refusal stands beside its field, tied to it for screen readers.
    function take(id, current) {
        const answer = call("vesk_input_value", ["number", "string", "number"], [inputs[id], $(id).value, current]);
        const refused = $(`${id}-refused`);
        refused.hidden = !answer.failed;
        refused.textContent = answer.failed ? text(answer) : "";
        $(id).setAttribute("aria-invalid", String(answer.failed));
        if (!answer.failed) return Number(text(answer));
        $(id).value = String(current);
        return null;
    }
    $("thickness").addEventListener("change", () => {
        const value = take("thickness", thickness);
        if (value === null) return;
        thickness = value;
        $("thickness").value = String(value);
        fieldsDone();
    });
    // A new temperature: the caller draws the chart again when it shows a blackbody.
    function onKelvin(changed) {
        $("kelvin").addEventListener("change", () => {
            const value = take("kelvin", kelvin);
            if (value === null) return;
            kelvin = value;
            fieldsDone();
            changed();
        });
    }
    // The fields' text taken where it differs from what was taken last: a
    // refused text, shown as the last good value again, is not taken twice.
    function applyTyped() {
        if ($("thickness").value !== String(thickness)) $("thickness").dispatchEvent(new Event("change"));
        if ($("kelvin").value !== String(kelvin)) $("kelvin").dispatchEvent(new Event("change"));
    }
    return { shown, onKelvin, applyTyped, kelvin: () => kelvin };
}
