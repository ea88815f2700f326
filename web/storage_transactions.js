// SPDX-License-Identifier: MIT
// Waits on the browser's storage that always end: a promise given up once its
// time is up, and one transaction on a store, however the transaction ends.
"use strict";

window.zivokaTransactions = (function () {
  // The promise, or a rejection once the time is up.
  const within = (promise, what, until) => {
    let timer;
    const late = new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error(what + ": no answer in time")), Math.max(0, until - Date.now()));
    });
    return Promise.race([promise, late]).finally(() => clearTimeout(timer));
  };
  const giveUp = (tx) => { try { tx.abort(); } catch (done) { /* over already */ } };

  // One transaction on a store; resolves with what work returns (or what it
  // hands to done, for a result its requests give later) once it is
  // complete, and rejects however the transaction ends otherwise: an error,
  // an abort (a quota the commit went over fires nothing else), a call that
  // throws, or no end at all.
  function transactionOn(db, storeName, mode, work, until) {
    let tx;
    return within(new Promise((resolve, reject) => {
      tx = db.transaction([storeName], mode);
      let result;
      tx.oncomplete = () => resolve(result);
      tx.onerror = () => reject(tx.error);
      tx.onabort = () => reject(tx.error || new Error("the storage gave the transaction up"));
      try {
        result = work(tx.objectStore(storeName), (value) => { result = value; });
      } catch (error) {
        giveUp(tx);
        reject(error);
      }
    }), "a transaction", until).catch((error) => {
      if (tx) giveUp(tx);
      throw error;
    });
  }

  return { within, transactionOn };
})();
