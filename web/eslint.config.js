// SPDX-License-Identifier: GPL-3.0-or-later
import js from "@eslint/js";
import tseslint from "typescript-eslint";

export default tseslint.config(
  { ignores: ["**/*.d.ts"] },
  js.configs.recommended,
  ...tseslint.configs.strict,
  {
    // The service worker runs in a worker of its own, with the worker's globals.
    files: ["pagina/sw.js"],
    languageOptions: { globals: { self: "readonly", caches: "readonly", fetch: "readonly", Request: "readonly", URL: "readonly" } },
  },
  {
    rules: {
      // Data from a link or a file must never become markup.
      "no-restricted-properties": ["error",
        { property: "innerHTML", message: "use textContent" },
        { property: "outerHTML", message: "use textContent" }],
      "no-restricted-syntax": ["error", "CallExpression[callee.property.name='insertAdjacentHTML']"],
    },
  },
);
